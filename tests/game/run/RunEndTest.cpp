// The ways in which a run ends, and the screens that follow.

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "foundation/text/Texts.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/inventory/InventoryManager.h"
#include "itemviews/StageSelectRewardSlot.h"
#include "run/guide/TutorialView.h"
#include "run/hud/PausePopUpControl.h"
#include "run/monsters/MonsterMove.h"
#include "run/results/KeyRewardEffect.h"
#include "tests/game/run/RunTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class RunEndTest : public RunTest {
protected:
    // Keeps the key held until the popup named by the argument appears, so the stop on the track
    // does not end the ride. The second after the release gives the result time to settle before a
    // test reads or taps it.
    void RollToTheEnd(std::string_view result)
    {
        pilot->Press("DungeonKeyListener");
        pilot->Until(result);
        pilot->Release();
        pilot->Seconds(1);
    }

    // Needs the town or another settled scene to start from, and leaves the summary popup open.
    void Win()
    {
        Ride(Straight());
        RollToTheEnd("SummaryPopUpControl");
    }

    // Goes through the difficulty choice and the help popup as a player would, and ends with the
    // list of floors on the screen.
    void StartAtTheTomb()
    {
        Launch({.player = "midgame"});
        EnterTown();
        Do(R"(tap TownMainView.btnTomb
              until TombDifficultySelect.BtnArray[0]
              tap TombDifficultySelect.BtnArray[0]
              until TombHelpPopup.enterBtn
              tap TombHelpPopup.enterBtn
              until TombSlot[0].startButton)");
    }

    static bool Shows(std::string_view path) { return pilot::Target::Require(path).IsVisible(); }
    static auto Gold() { return InventoryController().Gold().Count(); }
    static std::size_t RewardSlots() { return World::FindAllComponents<StageSelectRewardSlot>().size(); }
};

TEST_F(RunEndTest, TheGuideHoldsEveryRunUntilTheFirstWinWhichPays)
{
    // The empty description replaces the default cleared stage, so the guide opens over the first
    // run.
    StartInTown("{}");
    const auto gold = Gold();
    Ride(Straight());
    // After 3 s and a back press the timer still reads zero: the guide holds the run, and back
    // does not dismiss it. Only its close button lets the ride begin.
    Do("seconds 3 \n back \n expect InGameUIControl.m_LabelTimer 00 : 00 : 00 \n tap TutorialView.closeButton");
    RollToTheEnd("SummaryPopUpControl");

    const StageSelectHeroUIData stage = DungeonController().GetStageSelectHeroUIData(FirstStage);
    EXPECT_EQ(pilot->Text("SummaryPopUpControl.m_LableMessage"), ToText(stage.gold));
    EXPECT_EQ(Gold(), gold + stage.gold);
    EXPECT_EQ(RewardSlots(), 1U);
    EXPECT_EQ(InventoryManager::Instance().CountOf(stage.rewardData.at(0).ItemId), stage.rewardData.at(0).ItemCount);
    EXPECT_FALSE(Shows("SummaryPopUpControl.labelArtifactGold"));
    // The tooltip is tied to the press, so its text is read while the slot is held, and it goes
    // after the release.
    pilot->Press("StageSelectRewardSlot");
    EXPECT_EQ(pilot->Text("DescriptionTooltip.descLabel"), ItemBaseUIData(stage.rewardData.at(0).ItemId, 1).ItemName);
    Do("release \n until gone DescriptionTooltip \n back \n until scene TownScene");
    ExpectServerAgrees();

    // The stage is won by now, so this ride shows the run's own interface without the guide on
    // top.
    Ride(Straight());
    EXPECT_THAT(pilot->Popups(), ElementsAre("InGameUIControl"));
}

TEST_F(RunEndTest, EachResultButtonLeadsToItsPageOfTheTown)
{
    StartInTown(R"({"clearedDungeons": 2})");
    for (const auto& [button, page] : {std::pair{"buttonGoLobby", "TownMainView"},
                                       {"buttonRetry", "WorldMapStep2"},
                                       {"buttonNextFloor", "ForgeNewView"}}) {
        // Each pass begins wherever the button before it led, which also shows that a new run can
        // start from that page.
        Win();
        pilot->Tap(Format("SummaryPopUpControl.{0}", button));
        Do("until scene TownScene \n seconds 1");
        EXPECT_EQ(pilot->Popups().back(), page);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(RunEndTest, AFullBagGetsGoldAlone)
{
    // One open slot and 50 materials leave no room for the reward, so no reward slot appears and
    // the gold label stands in for it.
    StartInTown(R"({"clearedDungeons": 1, "materials": 50, "artifactLevel": 99, "openSlots": 1, "equipped": [30009]})");
    Win();
    EXPECT_EQ(RewardSlots(), 0U);
    EXPECT_TRUE(Shows("SummaryPopUpControl.labelArtifactGold"));
    ExpectServerAgrees();
}

TEST_F(RunEndTest, ADeathPaysNothingAndItsResultWaitsOutAPause)
{
    StartInTown();
    const auto gold = Gold();
    StageInfoData stage = Straight();
    // The monster stands on the track itself, at x 3 between the start at 1 and the stop at 5, and
    // its attack of 1000 is meant to kill at the first touch.
    stage.Monsters = {Standing({3, 4}, 1000)};
    Ride(stage);
    pilot->Tap("DungeonKeyListener");
    pilot->Until([] { return TheCart().m_IsDie; }, "the death");
    // The pause is opened between the death and its result. Three seconds later the result still
    // has not come up; it appears once the second back press has closed the pause.
    Do("back \n seconds 3");
    EXPECT_THAT(pilot->Popups(), ElementsAre("InGameUIControl", "PausePopUpControl"));

    Do("back \n until SummaryPopUpControl.buttonRetry");
    EXPECT_EQ(pilot->Text("SummaryPopUpControl.loseScript"), TextOf("RESULT_LOSE_11"));
    EXPECT_FALSE(Shows("SummaryPopUpControl.SuccessUI"));
    EXPECT_EQ(Gold(), gold);
    ExpectServerAgrees();
}

TEST_F(RunEndTest, ThePauseStopsEverythingAndLeadsHome)
{
    StartInTown();
    Ride(Straight());
    bool isLastActionDone = false;
    // The callback writes to a local of this test, so the check below waits until the town has
    // loaded.
    IngameDungeonContoller::lastAction().push_back([&] { isLastActionDone = true; });
    Do("seconds 61 \n tap DungeonKeyListener \n tap InGameUIControl.buttonPause");
    const Vec2 place = CartPlace();
    // 61 s of riding read as 00 : 01 : 01, and 5 s of pause add nothing to them.
    Do("seconds 5 \n expect InGameUIControl.m_LabelTimer 00 : 01 : 01");
    EXPECT_EQ(CartPlace(), place);

    Do("tap PausePopUpControl.exitButton \n until scene TownScene \n seconds 1");
    EXPECT_TRUE(isLastActionDone);
    EXPECT_EQ(Time::Scale(), 1);
    ExpectServerAgrees();
}

// The server would refuse a second result, with an alert that leads to the title.
TEST_F(RunEndTest, GivingUpAsTheRunEndsSendsOneResult)
{
    StartInTown();
    // Opens the pause and leaves through it within one call. No frame passes between this and
    // ClearStage, so both endings meet in the same frame.
    const auto giveUp = [] {
        auto* pause = MonoPopupBehaviour::Create<PausePopUpControl>(PausePopUpControl::Path);
        pause->GoToLobbyButton();
    };
    Ride(Straight());
    // Here the win comes first: its summary stays and the pause popup is gone.
    TheCart().ClearStage();
    giveUp();
    pilot->Seconds(1);
    EXPECT_THAT(pilot->Popups(), ElementsAre("InGameUIControl", "SummaryPopUpControl"));

    Ride(Straight());
    // Here giving up comes first, so the player goes to the town and the later win must bring no
    // alert.
    giveUp();
    TheCart().ClearStage();
    Do("until scene TownScene \n seconds 1");
    EXPECT_THAT(pilot->Popups(), testing::Not(Contains("NetworkAlertPopUp")));
    ExpectServerAgrees();
}

TEST_F(RunEndTest, AFloorOfTheTombCanBeGivenUp)
{
    StartAtTheTomb();
    Ride(Straight(), InGameType::Tomb);
    Do("back \n seconds 0.5 \n tap PausePopUpControl.exitButton \n until scene TownScene \n seconds 1");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    ExpectServerAgrees();
}

TEST_F(RunEndTest, ARefusedStartBuildsNothingAndItsAlertIsOverTheCover)
{
    StartInTown(R"({"clearedStages": 1, "holdings": {"103": 0}})");
    // Enter is used and not Ride, because the cover never goes after a refused start and Ride
    // would wait for it in vain.
    Enter("{}");
    pilot->Until("NetworkAlertPopUp.resetButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("NetworkAlertPopUp"));
    EXPECT_TRUE(Shows("DungeonScene.LoadingPanel"));
}

TEST_F(RunEndTest, AFloorOfTheTombPaysItsRewardOnce)
{
    StartAtTheTomb();
    StageInfoData stage = Straight();
    // Three units above the track, the monster never meets the cart. It is there for its attack,
    // which has to be the tomb's own value and not the 1 given here.
    stage.Monsters = {Standing({3, 7}, 1)};
    for (const bool isFirst : {true, false}) {
        const auto gold = Gold();
        // The second pass asks for a crystal start. The flag must read false once the ride has
        // begun, so one request does not carry over to the next run.
        DungeonController::SetTombCrystalStart(!isFirst);
        Ride(stage, InGameType::Tomb);
        EXPECT_FALSE(DungeonController::isTombCrystalStart());
        EXPECT_EQ(MonsterAt(0).GetAttackPoint(), DungeonController().GetTombMonserDmg());
        RollToTheEnd("TombResultPopUp");
        EXPECT_EQ(Shows("TombResultPopUp.RewardSprite"), isFirst);
        EXPECT_EQ(Shows("TombResultPopUp.NotFirstClearObj"), !isFirst);
        // The label is compared with the gold really gained, so it holds for the first win and for
        // the repeat alike.
        EXPECT_EQ(pilot->Text("TombResultPopUp.rewardGoldLabel"), ToText(Gold() - gold));
        // Both ways out of the result, retry and back, must lead to the list with the second floor
        // open.
        Do(isFirst ? "tap TombResultPopUp.retryBtn" : "back");
        Do("until TombSlot[1].startButton \n seconds 0.5");
    }
    ExpectServerAgrees();
}

TEST_F(RunEndTest, TheChaserCatchesACartThatDawdlesEvenOnSlowFrames)
{
    StartAtTheTomb();
    // A frame lasts 0.1 s here, so a coarse step could carry the cart past the bend or the stop.
    pilot->SetFrameRate(10);
    Ride(Track({{{1, 4}, "StartPoint"}, {{2.5F, 4}, "WayPoint"}, {{2.5F, 7}, "StopPoint"}, {{15, 7}, "EndPoint"}}),
         InGameType::Tomb);
    // Nobody touches the key: the cart rolls to the stop at (2.5, 7) and waits there until the
    // catch freezes time. Being caught is not a death, so m_IsDie stays false, yet the floor
    // counts as failed.
    pilot->Until([] { return Time::Scale() == 0; }, "the chaser");
    EXPECT_EQ(CartPlace(), Vec2(2.5F, 7)) << "the cart sets off by itself";
    EXPECT_FALSE(TheCart().m_IsDie);
    pilot->Until("TombResultPopUp.oKBtn");
    EXPECT_TRUE(Shows("TombResultPopUp.FailedObj"));
    EXPECT_FALSE(DungeonController().IsTombClear());
}

TEST_F(RunEndTest, AnUnlockedStageIsShownForAMomentAtEveryOpening)
{
    StartInTown();
    for (const char* closing : {"tap KeyRewardEffect.clickPanel", "back"}) {
        MonoPopupBehaviour::Create<KeyRewardEffect>(KeyRewardEffect::Path)->SetInfo(FirstStage + 5);
        // At 1.3 s the back press must be ignored and the prompt still hidden; at about 1.6 s
        // either a tap or back closes the popup. The second opening has to wait just as long as
        // the first.
        Do("seconds 1.3 \n back");
        EXPECT_FALSE(Shows("KeyRewardEffect.clickLabel"));
        EXPECT_THAT(pilot->Popups(), Contains("KeyRewardEffect"));
        pilot->Seconds(0.3);
        Do(closing);
        EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    }
}

TEST_F(RunEndTest, TheGuideOpensAtItsFirstPageEveryTime)
{
    StartInTown();
    for (int opening = 0; opening < 2; ++opening) {
        MonoPopupBehaviour::Create(TutorialView::Path);
        pilot->Seconds(0.5);
        EXPECT_FALSE(Shows("TutorialView.buttonPrev"));
        // Three steps reach the last page, where the next button goes and a closing text replaces
        // the usual one. The second opening must start from the first page again, without a
        // previous button.
        Do("tap TutorialView.buttonNext \n tap TutorialView.buttonNext \n tap TutorialView.buttonNext");
        EXPECT_FALSE(Shows("TutorialView.buttonNext"));
        EXPECT_FALSE(Shows("TutorialView.labelDesc"));
        EXPECT_TRUE(Shows("TutorialView.labelLastDesc"));
        pilot->Tap("TutorialView.closeButton");
        EXPECT_EQ(Time::Scale(), 1);
    }
}

} // namespace
