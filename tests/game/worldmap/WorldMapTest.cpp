// The world map, the stage select and the stage heroes, played against the stand-in server.

#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "foundation/text/Texts.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/inventory/InventoryController.h"
#include "screens/worldmap/WorldMapStep2.h"
#include "screens/worldmap/WorldMapView.h"
#include "screens/worldmap/older/StageSlot.h"
#include "tests/game/support/GameTest.h"
#include "town/heroes/DungeonHeroView.h"
#include "town/heroes/HeroUpgradeComplete.h"

using testing::ElementsAre;

namespace {

// The entries of the map count from 0 and the stage ids from 20001, so entry 2 is stage 20003. A
// player's `clearedStages` of 2 therefore leaves entries 0 and 1 cleared and entry 2 as the next
// to play.
class WorldMapTest : public GameTest {
protected:
    void StartInTown(std::string_view player)
    {
        Launch({.player = Json::Parse(player)});
        EnterTown();
    }

    // Starts from the hub, with nothing lying over its dungeon button, and ends with the stage
    // select open above the map.
    void OpenStage(int entry)
    {
        Do("tap TownMainView.btnDungeon\n seconds 0.5");
        pilot->Tap(Format("StageHeroSlot[{0}].gameEnterBtn", entry));
        pilot->Seconds(0.5);
    }

    // Needs the hero's detail pane in view and a hero who can rise. The completion popup is closed
    // again, so the caller goes on with the screen beneath it.
    void LevelUp()
    {
        Do(R"(tap DungeonHeroDetailView.buttonLevelUp
              until HeroUpgradeComplete.closeButton
              seconds 0.5
              tap HeroUpgradeComplete.closeButton)");
    }

    // False both for a target that is hidden and for one that does not exist.
    bool Shows(const std::string& path) const
    {
        const auto target = pilot::Target::Find(path);
        return target && target->IsVisible();
    }

    // The strip grows with the rewards in it, so its width tells whether a level has added one.
    float StripWidth(int entry) const
    {
        return pilot::Target::Require(Format("StageHeroSlot[{0}].rewardSlot", entry)).GetObject().Size().x;
    }
};

TEST_F(WorldMapTest, EntriesTellClearedOpenBarredAndChainedStagesApart)
{
    StartInTown(R"({"nickname": "Miner", "clearedStages": 2})");
    OpenStage(2);
    // The stage is open but not yet cleared, so its hero cannot be raised from here.
    EXPECT_FALSE(Shows("WorldMapStep2.heroUpgradeBtn"));
    pilot->Back();

    EXPECT_EQ(pilot->Text("StageHeroSlot[1].stageNameLabel"), "2.Pippa's Tunnel");
    EXPECT_FALSE(Shows("StageHeroSlot[1].challengeUI"));
    EXPECT_TRUE(Shows("StageHeroSlot[2].challengeUI"));
    // Entry 3 lies past the next stage but in the same dungeon: it is barred without the chain,
    // which is kept for the stages of a locked dungeon such as entry 5 below.
    EXPECT_FALSE(Shows("StageHeroSlot[3].rewardSlot"));
    EXPECT_FALSE(Shows("StageHeroSlot[3].lockObj"));
    Do("tap StageHeroSlot[3].closeUI\n until CommonAlertPopUp");
    EXPECT_EQ(pilot->Text("CommonAlertPopUp.labelBody"), TextOf("WMAP_LOCKED"));

    EXPECT_FALSE(Shows("DungeonNavi[0].spriteLock[0]"));
    Do(R"(back
          until DungeonNavi[0].spriteLock[1]
          tap DungeonNavi[0].btnCenter[1]
          until StageHeroSlot[5].lockObj
          expect StageHeroSlot[5].stageNameLabel 1.?)");
}

TEST_F(WorldMapTest, ItOpensOnAShortcutsStageOrElseOnTheDungeonPlayedLast)
{
    StartInTown(R"({"nickname": "Miner", "clearedStages": 2})");
    for (const int stage : {20017, 20008}) {
        // A stage given here takes the map straight on to its stage select, even when the player
        // has not got that far.
        MonoPopupBehaviour::Create<WorldMapView>(WorldMapView::Path)->SetOpenedCallback(stage);
        pilot->Seconds(0.5);
        ASSERT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView", "WorldMapStep2"));
        EXPECT_TRUE(Shows(Format("StageHeroSlot[{0}]", stage - 20001)));
        // Neither has been reached, and the server would refuse the start.
        pilot->Tap("WorldMapStep2.gameStartBtn");
        EXPECT_EQ(pilot->Text("CommonAlertPopUp.labelBody"), TextOf("WMAP_LOCKED"));
        // Closes the alert, the stage select and the map, so the next round starts from the hub.
        Do("back\n back\n back");
    }
    // Without a shortcut the map goes to the dungeon selected last, stage 20012 at entry 11, and
    // opens no stage select.
    IngameDungeonContoller::SetSelectedDungeonID(20012);
    Do("tap TownMainView.btnDungeon\n seconds 0.5");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView"));
    EXPECT_TRUE(Shows("StageHeroSlot[11]"));
}

TEST_F(WorldMapTest, TooLittleEnergyIsSaidBeforeAFullBag)
{
    // Both obstacles are present, no energy and a full bag, so the single alert shows which is
    // checked first.
    StartInTown(R"({"nickname": "Miner", "clearedStages": 2, "materials": 50, "holdings": {"103": 0}})");
    OpenStage(0);
    pilot->Tap("WorldMapStep2.gameStartBtn");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView", "WorldMapStep2", "CommonAlertPopUp"));
    EXPECT_EQ(pilot->Text("CommonAlertPopUp.labelBody"), TextOf("WMAP_004"));
}

TEST_F(WorldMapTest, AFullBagOffersToMakeRoomOrToStartAnyway)
{
    // One unit of energy is enough to start, which leaves the full bag as the only obstacle.
    StartInTown(R"({"nickname": "Miner", "clearedStages": 2, "materials": 50, "holdings": {"103": 1}})");
    OpenStage(0);
    // Closing the offer returns to the stage select, where the start can be pressed again; the
    // second time the offer leads to the bag, which opens above the stage select.
    Do(R"(tap WorldMapStep2.gameStartBtn
          seconds 0.5
          tap InventoryMaxPopup.closeButton
          tap WorldMapStep2.gameStartBtn
          seconds 0.5
          tap InventoryMaxPopup.buttonInventory)");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView", "WorldMapStep2", "InventoryView"));
    // The bag is still as full as before, so this start goes through because the player chose it.
    Do(R"(back
          tap WorldMapStep2.gameStartBtn
          seconds 0.5
          tap InventoryMaxPopup.buttonStart
          until scene Dungeon)");
    EXPECT_EQ(IngameDungeonContoller::SelectedDungeonID(), 20001);
}

TEST_F(WorldMapTest, AHeroRisesToLevelThreeAndHisStagePaysMore)
{
    // The holdings pay for exactly two rises: at the end no stars are left and item 5001 is gone.
    StartInTown(R"({"nickname": "Miner", "clearedStages": 3, "holdings": {"102": 15, "2001": 1, "5001": 1}})");
    OpenStage(1);
    EXPECT_EQ(StripWidth(1), 72);
    Do("tap WorldMapStep2.heroUpgradeBtn\n seconds 0.5");
    LevelUp();
    // The new level must show on the stage select and on the map beneath it, both of which were
    // open before the rise.
    Do("back\n expect WorldMapStep2.labelDungeonLv Lv.2\n back");
    EXPECT_EQ(StripWidth(1), 122);

    Do("back\n tap TownMainView.btnDungeonHero\n seconds 0.5\n tap DungeonHeroSlot[1].SlotButton");
    LevelUp();
    Do(R"(expect DungeonHeroSlot[1].DungeonLevel Lv.3
          until DungeonHeroSlot[1].SelectFrame
          expect DungeonHeroDetailView.labelLevel 3/3
          until DungeonHeroDetailView.nextReward.labelMaxLevel)");
    // At the highest level the button stays in place with another text and takes no tap.
    EXPECT_EQ(pilot->Text("DungeonHeroDetailView.buttonLevelUp"), TextOf("HERO_BTN_MAX"));
    EXPECT_FALSE(pilot::Target::Require("DungeonHeroDetailView.buttonLevelUp").IsReady());
    EXPECT_FALSE(Shows("DungeonHeroDetailView.buttonForge"));

    // Compares with the server first, so the counts below are not just the game's own reckoning.
    ExpectServerAgrees();
    EXPECT_EQ(InventoryController().Star().Count(), 0);
    EXPECT_EQ(InventoryController().GetItemCount(5001), 0);
    OpenStage(1);
    Do("expect WorldMapStep2.labelDungeonLv Lv.3\n expect StageSelectRewardSlot[0].rewardItemCount 2");
    // Hidden here because the hero can rise no further, although the stage is cleared.
    EXPECT_FALSE(Shows("WorldMapStep2.heroUpgradeBtn"));
}

TEST_F(WorldMapTest, TheHeroScreenMarksWhatIsShort)
{
    StartInTown(R"({"nickname": "Miner", "clearedStages": 6, "holdings": {"102": 5, "2001": 1, "2003": 1}})");
    Do("tap TownMainView.btnDungeonHero\n seconds 0.5");
    struct Case {
        int slot;
        bool lacksHearts;
        bool lacksItem;
    };
    // The same holdings give three outcomes: slot 2 lacks its item, slot 5 its hearts and slot 0
    // nothing. The level-up button is ready only in the last case.
    for (const auto [slot, lacksHearts, lacksItem] : {Case{2, false, true}, {5, true, false}, {0, false, false}}) {
        SCOPED_TRACE(slot);
        pilot->Tap(Format("DungeonHeroSlot[{0}].SlotButton", slot));
        EXPECT_EQ(Shows("DungeonHeroDetailView.notEnoughStarObj"), lacksHearts);
        EXPECT_EQ(Shows("DungeonHeroDetailView.notEnoughItemObj"), lacksItem);
        EXPECT_EQ(pilot::Target::Require("DungeonHeroDetailView.buttonLevelUp").IsReady(), !lacksHearts && !lacksItem);
    }

    // A tap beside the window closes the pane with the screen.
    pilot->PressAt({0, -345});
    pilot->Release();
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
}

TEST_F(WorldMapTest, AGiftCraftedFromTheHeroScreenMeetsTheQuestThatOpenedIt)
{
    // The player has the materials for the gift but not the gift itself, so the hero's pane must
    // first point to the forge.
    StartInTown(
        R"({"nickname": "Miner", "clearedStages": 6, "mainQuestOrder": 15, "holdings": {"102": 10, "1201": 2}})");
    auto* screen = MonoPopupBehaviour::Create<DungeonHeroView>(DungeonHeroView::Path);
    QuestUIData requirement;
    requirement.RequestID = 20006;
    screen->SetDetailView(requirement.RequestID);
    // Tells the screen which quest it serves. Without this it would stay open after the rise, as
    // it does when it is opened from the hub.
    screen->SetQuestFootStep(requirement);
    // The two steps back close the completion popup and the forge; the pane must by then have
    // noticed the new gift, or the level-up that follows would not be possible.
    Do(R"(seconds 0.5
          until DungeonHeroDetailView.notEnoughItemObj
          tap DungeonHeroDetailView.buttonForge
          seconds 0.5
          tap ForgeNewView.craftButton
          until CompletePopUpView
          back
          back
          until DungeonHeroDetailView.buttonLevelUp)");
    LevelUp();
    // The rise meets the quest's request, and the screen closes by itself.
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
}

TEST_F(WorldMapTest, EveryHerosNameAndWordsFitInBothLanguages)
{
    Launch({.player = "endgame"});
    EnterTown();
    for (const char* language : {"en", "ko"}) {
        // Set before the popups are created, so that each hero's texts are laid out in this
        // language.
        MV::Language::TextLoader::SetLanguage(language);
        const DungeonController dungeons;
        for (const DungeonHeroUIData& hero : dungeons.GetDungeonHeroUIDataList()) {
            WorldMapStep2::Open(dungeons.GetStageInfo(hero.IdNum).value());
            MonoPopupBehaviour::Create<HeroUpgradeComplete>(HeroUpgradeComplete::Path)
                ->SetInfo(dungeons.GetStageSelectHeroUIData(hero.IdNum));
            // Lets both popups be laid out and drawn with this hero's words before they are closed
            // for the next one.
            pilot->Frames(2);
            Do("back\n back");
        }
    }
}

TEST_F(WorldMapTest, TheOlderEntryKnowsFourStates)
{
    StartInTown(R"({"nickname": "Miner", "clearedStages": 2})");
    Object* const parent = &UIRoot::Instance().GetObject();
    ASSERT_TRUE(MVResource::Instantiate<RewardListSlot>(parent, "Prefab/ScenePrefab/WorldMap/UIRewardListSlot"));
    auto* slot = MVResource::Instantiate<StageSlot>(parent, "Prefab/ScenePrefab/WorldMap/UIStageSlot");
    ASSERT_TRUE(slot);

    using enum StageSlot::StageState;
    // With two stages cleared, 20003 is the next one, 20004 lies beyond it in the same dungeon and
    // 20006 is in a locked one. SetInfo returns true just for the next stage. That one has to come
    // last, because the checks after the loop read the slot as it was left: 1-3, and Fenn's stage
    // select.
    for (const auto& [stage, state] : {std::pair(20001, Normal), {20004, NotOpen}, {20006, Lock}, {20003, Challenge}}) {
        EXPECT_EQ(slot->SetInfo(DungeonController().GetStageInfo(stage).value()), state == Challenge);
        EXPECT_EQ(slot->State(), state);
        EXPECT_EQ(Shows("StageSlot.closeUI"), state == NotOpen || state == Lock);
    }
    Do("expect StageSlot.stageNameLabel 1-3\n expect StageSlot.energyLabel -1");
    slot->OnStageCallback();
    Do("expect WorldMapStep2.labelDungeonName Fenn");
}

} // namespace
