/*
 * Leads the game back to the town by looking at the screen every few frames and doing the first
 * thing that is possible there. Nothing is remembered between steps, so a tap without effect is
 * simply tried again. The order of the checks in StepTowardsHome is their priority, and
 * FindWayHome repeats them until IsHome holds or the time is up.
 */
#include "tools/pilot/WayHome.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "foundation/scenes/MVSceneManager.h"
#include "serverlink/queue/NetTaskManager.h"

#include <fmt/format.h>

#include <ranges>

namespace pilot {

namespace {

// In seconds of real time, for the whole way and not for each screen.
constexpr double LongestWay = 60;
constexpr int FramesBetweenTaps = 4;

// Where a screen's close button is not the way out, or it has none.
constexpr std::string_view Exits[] = {
    "SdkDialog.cancelButton",         "SdkDialog.okButton",
    "CommonAlertPopUp.anotherButton", "NetworkAlertPopUp.resetButton",
    "UpdatePopUpView.confirmBtn",     "GuestLoginVIew.buttonGuest",
    "TitleView.guestLoginBtn",        "TitleView.startBtn",
    "DialogPopup.buttonSkip",         "KeyRewardEffect.clickPanel",
    "GiftBoxPopup.buttonConfirm",     "GiftBoxPopup.buttonOK",
    "TutorialView.buttonNext",        "InGameUIControl.buttonPause",
    "PausePopUpControl.exitButton",   "SummaryPopUpControl.buttonGoLobby",
    "TombResultPopUp.oKBtn",
};

bool IsReady(std::string_view path)
{
    const auto target = Target::Find(path);
    return target && target->IsReady();
}

bool TryTap(Pilot& pilot, std::string_view path)
{
    if (!IsReady(path))
        return false;
    pilot.Tap(path);
    return true;
}

bool IsHome(const Pilot& pilot)
{
    // The town view must be the only popup, so even one that leaves the dungeon button free has to
    // be closed first. Waiting for the network tasks keeps the caller from starting while a
    // request is under way.
    return MVSceneManager::Instance().GetSceneState() == MVSceneManager::Scene_State::Run &&
           pilot.Popups() == std::vector<std::string>{"TownMainView"} && IsReady("TownMainView.btnDungeon") &&
           NetTaskManager::Instance().IsIdle();
}

void TakeName(Pilot& pilot)
{
    pilot.Tap("NicknamePopupView.input");
    Input::Instance().Post({InputEvent::Type::Composition});
    // A character takes at least one byte, so a backspace per byte always empties the field; the
    // surplus ones find nothing to delete.
    for (std::size_t bytes = pilot.Text("NicknamePopupView.input").size(); bytes > 0; --bytes)
        Input::Instance().Post({InputEvent::Type::Backspace});
    // A new number on each try gives a refused name a chance to be replaced by a free one.
    pilot.Type(fmt::format("Rider{}", Random::Range(1, 1000)));
    TryTap(pilot, "NicknamePopupView.button");
}

void StepTowardsHome(Pilot& pilot)
{
    if (IsReady("NicknamePopupView.button"))
        return TakeName(pilot);
    // An alert over the name popup is closed here, before the exits below, which would tap its
    // other button instead.
    if (Target::Find("NicknamePopupView") && TryTap(pilot, "CommonAlertPopUp.closeButton"))
        return;
    // One tap per step: the next look at the screen decides what follows. When several exits are
    // ready, the earlier in the list wins.
    for (const std::string_view exit : Exits)
        if (TryTap(pilot, exit))
            return;
    const std::vector<std::string> popups = pilot.Popups();
    // Goes from the last popup to the first, and passes over those whose close button is missing,
    // disabled or covered.
    for (const std::string& popup : popups | std::views::reverse)
        if (TryTap(pilot, popup + ".closeButton"))
            return;
}

} // namespace

void FindWayHome(Pilot& pilot)
{
    for (const double end = Time::Real() + LongestWay; Time::Real() < end; pilot.Frames(FramesBetweenTaps)) {
        if (IsHome(pilot))
            return;
        StepTowardsHome(pilot);
    }
    throw Failure(fmt::format("there is no way out of the scene {} with the popups [{}]",
                              Scenes::Instance().ActiveName(), fmt::join(pilot.Popups(), ", ")));
}

} // namespace pilot
