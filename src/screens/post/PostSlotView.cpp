/*
 * Fills one mail row and keeps it going until the mail is collected or its time is up. SetInfo
 * keeps the mail and the rebuild action and starts the countdown. Both the receive button and the
 * end of the countdown hand over to the controller, whose answer comes back to OnChange, and that
 * runs the rebuild action.
 */
#include "screens/post/PostSlotView.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "gamestate/inventory/TypeCurrency.h"

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

// The currencies that mail usually carries have texts of their own.
std::string NameOf(const PostUIData& mail)
{
    switch (mail.ItemIdNum) {
    case TypeCurrency::Gold:
    case TypeCurrency::Heart:
    case TypeCurrency::Potion:
    case TypeCurrency::ThombTicket:
    case TypeCurrency::Crystal:
    case TypeCurrency::ArtifactTicket: return TextOf(Format("ITEM_{0}", mail.ItemIdNum));
    default: return TextOf(mail.ProductName);
    }
}

} // namespace

DEFINE_COMPONENT(PostSlotView, itemSprite, itemLabel, timeLabel, receiveButton, timeStamp, itemDesLabel)

void PostSlotView::OnCreate()
{
    receiveButton->onClick.Set(Bind(&PostSlotView::OnReceiveButton));
}

void PostSlotView::SetInfo(PostUIData mail, Action<> setScrollView)
{
    uiData = std::move(mail);
    OnSetScrollView = std::move(setScrollView);
    itemSprite->SetSprite(uiData.ResName);
    itemLabel->SetText(Format("{0} +{1}", NameOf(uiData), uiData.ItemCount));
    itemDesLabel->SetText(TextOf(Format("MAILBOX_MSG_{0}", uiData.MessageType)));
    RestartRoutine("CountDown", CountDown(uiData.TimeStamp));
}

Routine PostSlotView::CountDown(std::int64_t expiry)
{
    // Taken from the clock on each turn rather than counted down, so late wake-ups do not add up.
    const auto secondsLeft = [expiry] { return expiry - static_cast<std::int64_t>(Time::Real()); };
    for (std::int64_t left = secondsLeft(); left > 0; left = secondsLeft()) {
        // 86399 seconds still show as a clock, 86400 as 1 day; 172799 is also 1, since part days
        // are dropped.
        timeStamp->SetText(left < SecondsPerDay ? ClockText(static_cast<double>(left))
                                                : TextOf("TOMB_WORLD_DAY", left / SecondsPerDay));
        co_await RealSeconds(1);
    }
    // A mail that is already past its expiry skips the loop and comes here at once.
    PostManager::Instance().RemovePost(uiData.Uid);
    postController.RefreshPost(Bind(&PostSlotView::OnChange));
}

void PostSlotView::OnReceiveButton()
{
    // Stays off until OnChange, so a second touch cannot ask for the same mail again.
    receiveButton->SetEnabled(false);
    postController.ReceivePost(uiData, Bind(&PostSlotView::OnChange));
}

void PostSlotView::OnChange()
{
    // The rebuild gives this row a new action while the old one is running.
    const Action<> rebuild = OnSetScrollView;
    rebuild();
    receiveButton->SetEnabled(true);
}
