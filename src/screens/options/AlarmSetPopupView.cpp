/*
 * Lets the player switch notifications, with the visibility of the marks as the working state.
 * Opening fills the marks from the stored options, and on a phone the SDK's answer then replaces
 * the two consent marks. Presses change marks only; closing stores two of them as options and
 * sends the other two to the SDK. Night depends on notice throughout: it cannot be turned on
 * without it and goes off with it.
 */
#include "screens/options/AlarmSetPopupView.h"

#include "engine/core/Time.h"
#include "engine/platform/LocalDate.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/Alerts.h"
#include "serverlink/Connectivity.h"
#include "serverlink/queue/NetTaskManager.h"

namespace {

using Option = PlayerOption::Option;

constexpr float ToastSeconds = 2;

bool IsOn(const Ref<Sprite>& mark)
{
    // Asks for the mark's own flag, since OnDisable still needs the state while the popup is
    // closing.
    return mark->GetObject().IsActiveSelf();
}

// Answers the new state.
bool Flip(const Ref<Sprite>& mark)
{
    mark->SetActive(!IsOn(mark));
    return IsOn(mark);
}

} // namespace

DEFINE_COMPONENT(AlarmSetPopupView, buttonAll, buttonGame, buttonNotice, buttonNight, objectNight, spriteAll,
                 spriteGame, spriteNotice, spriteNight, objectAlarmAgree, rows)

void AlarmSetPopupView::OnCreate()
{
    Base::OnCreate();
    buttonAll->onClick.Set(Bind(&AlarmSetPopupView::OnButtonAll));
    buttonGame->onClick.Set(Bind(&AlarmSetPopupView::OnButtonGame));
    buttonNotice->onClick.Set(Bind(&AlarmSetPopupView::OnButtonNotice));
    buttonNight->onClick.Set(Bind(&AlarmSetPopupView::OnButtonNight));
}

void AlarmSetPopupView::OnEnable()
{
    Base::OnEnable();
    objectNight->SetActive(PlayerOption::IsKorean());
    rows->Reposition();
    spriteAll->SetActive(!PlayerOption::IsOff(Option::AlarmAll));
    spriteGame->SetActive(!PlayerOption::IsOff(Option::AlarmGame));
    // The SDK's consent is not known yet, so notice follows the "all" mark and night begins as off
    // until OnConsent brings the answer.
    spriteNotice->SetActive(IsOn(spriteAll));
    spriteNight->SetActive(false);
}

void AlarmSetPopupView::OnStart()
{
    if (IsPhone()) {
        NetTaskManager::ShowLoadingIndicator(true);
        corv::Push::getRemotePush(Bind(&AlarmSetPopupView::OnConsent));
    }
}

void AlarmSetPopupView::OnDisable()
{
    // The popup may close within the toast's two seconds, before OnMessage has hidden it; left
    // active, the toast would still be there at the next opening.
    objectAlarmAgree->SetActive(false);
    // The options popup writes the file when it closes in its turn.
    PlayerOption::SetOption(Option::AlarmAll, IsOn(spriteAll) ? "on" : "off");
    PlayerOption::SetOption(Option::AlarmGame, IsOn(spriteGame) ? "on" : "off");
    corv::Push::setRemotePush({.isAgreeNotice = IsOn(spriteNotice), .isAgreeNight = IsOn(spriteNight)}, {});
}

void AlarmSetPopupView::OnConsent(const corv::ResultAPI& result, const corv::RemotePush& consent)
{
    // Comes before the check of the result, so that a failed request takes the indicator away too.
    NetTaskManager::ShowLoadingIndicator(false);
    if (!result.isSuccess()) {
        ShowAlert(AlertPath::CommonAlert, result.errorMessage, ToText(result.errorCode));
        return;
    }
    spriteNotice->SetActive(consent.isAgreeNotice);
    // An answer with night agreed but notice refused shows both as off.
    spriteNight->SetActive(consent.isAgreeNotice && consent.isAgreeNight);
}

void AlarmSetPopupView::OnButtonAll()
{
    const bool isOn = Flip(spriteAll);
    // Game and notice take over the new state, but night goes off in both directions, so agreeing
    // to it takes a press of its own.
    spriteGame->SetActive(isOn);
    spriteNotice->SetActive(isOn);
    spriteNight->SetActive(false);
    StartRoutine(OnMessage(isOn, false));
}

void AlarmSetPopupView::OnButtonGame()
{
    // This is a stored option and not a consent, so no toast follows.
    Flip(spriteGame);
}

void AlarmSetPopupView::OnButtonNotice()
{
    const bool isOn = Flip(spriteNotice);
    if (!isOn)
        spriteNight->SetActive(false);
    StartRoutine(OnMessage(isOn, false));
}

void AlarmSetPopupView::OnButtonNight()
{
    // While notice is off a press does nothing. Otherwise the mark flips first, and its new state
    // picks the toast's text.
    if (IsOn(spriteNotice))
        StartRoutine(OnMessage(Flip(spriteNight), true));
}

Routine AlarmSetPopupView::OnMessage(bool isAgree, bool isNight)
{
    if (!PlayerOption::IsKorean())
        co_return;
    const char* dayKey = isAgree ? "TOAST_DAY_ON" : "TOAST_DAY_OFF";
    const char* nightKey = isAgree ? "TOAST_NIGHT_ON" : "TOAST_NIGHT_OFF";
    const LocalDate today = LocalDate::At(Time::Unix());
    objectAlarmAgree->SetActive(true);
    // The date goes into the text as year, month and day joined by dots.
    objectAlarmAgree->GetInChildren<Label>()->SetText(
        TextOf(isNight ? nightKey : dayKey, Format("{0}.{1}.{2}", today.year, today.month, today.day)));
    co_await RealSeconds(ToastSeconds);
    objectAlarmAgree->SetActive(false);
}
