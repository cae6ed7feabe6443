/*
 * Fills the attendance card when it starts, marks the days up to today, has the controller give
 * the reward, and then keeps the time to the next one up to date.
 */
#include "screens/post/DailyRewardView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"

#include <algorithm>

DEFINE_COMPONENT(DailyRewardView, rewardCheckSprite, rewardShadowSprite, rewardDayLabel, rewardCountLabel,
                 mintScriptLabel, rewardTime)

void DailyRewardView::OnStart()
{
    for (std::size_t slot = 0; slot < rewardCheckSprite.size(); ++slot) {
        // Slots count from 0 and days from 1. The checked at() calls throw if another list is
        // shorter than the check marks.
        const int day = static_cast<int>(slot) + 1;
        rewardDayLabel.at(slot)->SetText(TextOf("DAILYREW_SLOT_HEADER", day));
        rewardCountLabel.at(slot)->SetText(Format("x {0}", dailyRewardController.GetRewardCount(day)));
    }
    SetDailyReward();
}

void DailyRewardView::SetDailyReward()
{
    const int today = dailyRewardController.GetDailyRewardNum();
    mintScriptLabel->SetText(TextOf(dailyRewardController.Script()));
    for (std::size_t slot = 0; slot < rewardCheckSprite.size(); ++slot) {
        const int day = static_cast<int>(slot) + 1;
        // On day 3 slots 0 to 2 are marked, and only slot 2 plays the stamp.
        rewardCheckSprite[slot]->SetActive(day <= today);
        rewardShadowSprite.at(slot)->SetActive(day <= today);
        if (day == today)
            rewardCheckSprite[slot]->Get<Animator>()->Play("stamp");
    }
    dailyRewardController.GiveDailyReward();
    StartRoutine(CountDown(dailyRewardController.GetDailyRewardRemainTime()));
}

Routine DailyRewardView::CountDown(int remainingSeconds)
{
    for (;;) {
        // The remaining seconds count from the last reset, not from this opening. With 7300
        // remaining and 100 elapsed, 7200 seconds make 120 minutes, shown as 2 and 0.
        const double elapsed = Time::Real() - charController.TimerSinceReset();
        const int minutes = static_cast<int>(std::max(remainingSeconds - elapsed, 0.0) / 60);
        rewardTime->SetText(TextOf("DAILYREW_REMAINTIME", minutes / 60 % 24, minutes % 60));
        co_await RealSeconds(1);
    }
}
