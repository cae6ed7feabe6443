// Two taps, or a tap and the back key, that arrive in one frame, as a busy device may deliver them. The second meets
// what the player saw when he made it: it opens nothing twice, pays for nothing twice, and neither reaches into a popup
// that the first opened nor through to what lay under one that the first closed.

#include "engine/platform/Input.h"
#include "tests/game/support/WatchedGameTest.h"

#include <fmt/ranges.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class TwoTapsTest : public WatchedGameTest {
protected:
    void Start(const Json& player)
    {
        Launch({.player = player});
        EnterTown();
        pilot->UntilGone("UILoadingPopup");
    }

    // Both taps land on the middle of the target as it stands before the frame.
    void TapTwiceInOneFrame(std::string_view target)
    {
        pilot->Until(target);
        const Vec2 point = pilot::Target::Require(target).PressPoint();
        for (int tap = 0; tap < 2; ++tap) {
            Input::Instance().Post({InputEvent::Type::PointerDown, point});
            Input::Instance().Post({InputEvent::Type::PointerUp, point});
        }
        pilot->Frames();
    }
};

TEST_F(TwoTapsTest, TheSecondTapOfAFrameMeetsWhatTheFirstLeftOnTheScreen)
{
    const struct {
        std::vector<std::string> way;
        std::string tapped;
        std::vector<std::string> popups;
        // A request, and how often the taps send it; none when empty.
        std::string request;
        int sends = 0;
    } cases[] = {
        // It opens over a screen that stands as high as the alerts.
        {{"TownMainView.btnOption", "CommonAlertPopUp.anotherButton"},
         "OptionPopupView.alarmButton",
         {"TownMainView", "OptionPopupView", "AlarmSetPopupView"},
         "",
         0},
        // These open a popup whose background closes it, or whose buttons lie under the second tap.
        {{}, "TownMainView.btnDungeonHero", {"TownMainView", "DungeonHeroView", "DungeonHeroDetailView"}, "", 0},
        {{"TownMainView.btnDungeon"},
         "StageHeroSlot[0].gameEnterBtn",
         {"TownMainView", "WorldMapView", "WorldMapStep2"},
         "",
         0},
        {{"TownMainView.btnPackage1"},
         "PackagePopupView.buttonBuy",
         {"TownMainView", "PackagePopupView", "UILoadingPopup", "SdkDialog"},
         "/hub/pay",
         0},
        // A command, which must not be paid for twice.
        {{"TownMainView.btnPlyerInfo", "CharInfoView.hPLvUpButton"},
         "CharLevelPopUpView.levelUpButton",
         {"TownMainView", "CharInfoView", "CharLvUpCompletePopUp"},
         "UpgradeMerchantAbility",
         1},
        // It closes over the news button of the town.
        {{"QuestSummaryView.buttonMainQuest"}, "QuestNewPopup.closeButton", {"TownMainView"}, "", 0},
    };
    for (const auto& [way, tapped, popups, request, sends] : cases) {
        SCOPED_TRACE(tapped);
        Quit();
        std::filesystem::remove_all(folder.Path() / "data");
        Start(Json::Object(
            {{"nickname", "Twice"}, {"clearedDungeons", 4}, {"holdings", Json::Object({{"101", 90000}})}}));
        for (const std::string& step : way)
            Tap(step);
        const int sent = Requests(request);
        TapTwiceInOneFrame(tapped);
        pilot->Seconds(1);
        EXPECT_THAT(pilot->Popups(), ElementsAreArray(popups));
        if (!request.empty()) {
            EXPECT_EQ(Requests(request) - sent, sends);
        }
    }
}

TEST_F(TwoTapsTest, TheNewsAndTheBackKeyInOneFrameShowOnePlatformPageAtATime)
{
    Start("midgame");
    pilot->Until("TownMainView.btnNews");
    const Vec2 news = pilot::Target::Require("TownMainView.btnNews").PressPoint();
    Input::Instance().Post({InputEvent::Type::PointerDown, news});
    Input::Instance().Post({InputEvent::Type::PointerUp, news});
    Input::Instance().Post({InputEvent::Type::Back});
    pilot->Frames();

    // The key asks first; the news, whose connection is checked meanwhile, find that page showing and give way.
    pilot->Seconds(2);
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "SdkDialog"));
    EXPECT_EQ(pilot->Text("SdkDialog.labelBody"), ShownText("SDK_EXIT_BODY"));
    Tap("SdkDialog.cancelButton");
    pilot->Seconds(2);
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    EXPECT_FALSE(Application::Instance().IsQuitRequested());

    Do("tap TownMainView.btnNews \n until SdkDialog.okButton");
    EXPECT_EQ(pilot->Text("SdkDialog.labelBody"), ShownText("SDK_NEWS_BODY"));
}

} // namespace
