/*
 * Counts down to a deadline fixed once at the start, then closes the popup.
 */
#include "screens/quests/QuestRenewNoticePopup.h"

#include "engine/core/Capped.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Texts.h"

DEFINE_COMPONENT(QuestRenewNoticePopup, remainTimeLabel)

void QuestRenewNoticePopup::SetTextLabel(int seconds)
{
    // 125 seconds are passed to the text as 2 and 5.
    remainTimeLabel->SetText(TextOf("SUBQUEST_GIVEUP_TIME", seconds / 60, seconds % 60));
}

Routine QuestRenewNoticePopup::TimeRoutine()
{
    int remaining = ConfigManager::Instance().Option()->refreshQuestSec;
    // The capped sum keeps a very long configured wait from overflowing int.
    const int deadline = CappedSum(static_cast<int>(Time::Real()), remaining);
    while (remaining > 0) {
        // The deadline may have passed while the game was in the background.
        remaining = std::max(0, deadline - static_cast<int>(Time::Real()));
        // Zero is shown too, for one second, before the loop ends.
        SetTextLabel(remaining);
        co_await Seconds(1);
    }
    Hide();
}
