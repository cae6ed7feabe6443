/*
 * Plays quests through the shared game managers: deeds done in dungeons, inventory, artifacts and
 * character levels must show up as progress when a quest is looked at. Server answers are queued
 * with `Answer` ahead of the call that needs them, and `Exchange` afterwards yields the commands
 * that were sent. Progress outlives any one `QuestController`, so a second controller can act on
 * the same quest.
 */
#include "engine/core/Time.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/merchant/CharManager.h"
#include "gamestate/quests/QuestController.h"
#include "tests/gamestate/GameStateFixture.h"

using MV::Table::MainQuestInfo;
using testing::ElementsAre;
using testing::IsEmpty;
using TypeCurrency::Gold;

namespace {

struct Quests : GameStateFixture {
    // Static, so that the captureless lambdas in the table below can use `Dungeons` and `Win`.
    static DungeonManager& Dungeons() { return DungeonManager::Instance(); }
    static void Win(int stageId) { Dungeons().ClearDungeon(stageId); }

    QuestController quests;
};

TEST_F(Quests, EachKindOfRequirementIsMetByItsOwnDeed)
{
    // The inner lambda copies `ability`, because it is called long after `raise` has returned.
    const auto raise = [](CharLevelUpType ability) { return [=] { CharManager::Instance().CharLevelUp(ability); }; };
    const auto equip = [] {
        ArtifactManager::Instance().SlotOpen(0);
        ArtifactManager::Instance().SetEquip(Amulet, 0, ArtifactEquipType::NORMAL);
    };
    // Earlier rows are the past of later ones, which the counting kinds must leave out.
    const struct {
        // Which of the two numbers is the target depends on the kind, and a 9 marks the one that
        // must not matter: `PlayerHPLv` wants level 3, `UpPlayerHPLv` wants 2 raises.
        // `RequestItem` looks at what is held, so the ore from the row above plus two more make 3,
        // while `StageClear` still needs two new wins after the first row's one.
        MainQuestInfo request;
        std::function<void()> deed;
        int times;
    } cases[] = {
        {{QuestType::StageClearedFirst, Meadow, 0}, [] { Win(Meadow); }, 1},
        {{QuestType::StageClear, Meadow, 2}, [] { Win(Meadow); }, 2},
        {{QuestType::AnyStageClear, 3, 0}, [] { Win(Cave); }, 3},
        {{QuestType::ItemIsInInvenCheck, Ore, 9}, [] { Inventory().Add(Ore, 1); }, 1},
        {{QuestType::RequestItem, Ore, 3}, [] { Inventory().Add(Ore, 1); }, 2},
        {{QuestType::LevelUpAnyWorker, 2, 9}, [] { Dungeons().LevelUpDungeon(Cave); }, 1},
        {{QuestType::LevelUpWorker, Meadow, 3}, [] { Dungeons().LevelUpDungeon(Meadow); }, 2},
        {{QuestType::PlayerHPLv, 3, 9}, raise(CharLevelUpType::HP), 2},
        {{QuestType::UpPlayerHPLv, 9, 2}, raise(CharLevelUpType::HP), 2},
        {{QuestType::PlayerSPDLv, 2, 9}, raise(CharLevelUpType::SPEED), 1},
        {{QuestType::UpPlayerSPDLv, 9, 1}, raise(CharLevelUpType::SPEED), 1},
        {{QuestType::ArtifactEquipCheck, 0, 0}, equip, 1},
        {{QuestType::TombStageClearedFirst, 0, 1},
         [] {
             // Tomb data that stands at `FirstFloor + 1` already meets a target of 1; the next
             // row's win on that floor brings it to 2.
             Dungeons().SetTombData({101, 101, FirstFloor + 1, 0});
         },
         1},
        {{QuestType::TombStageClearedFirst, 0, 2}, [] { Dungeons().RecordTombWin(FirstFloor + 1); }, 1},
    };
    for (const auto& [request, deed, times] : cases) {
        SCOPED_TRACE(EnumName(request.questType));
        for (int done = 0; done < times; ++done) {
            // The quest is built anew for each look, so the progress cannot sit in the object.
            // Checking before every deed proves that the last one tips it: with `times` 3 it is
            // unmet after 0, 1 and 2 wins.
            EXPECT_FALSE(QuestFactory::Create(request)->IsClear());
            deed();
        }
        EXPECT_TRUE(QuestFactory::Create(request)->IsClear());
    }
}

TEST_F(Quests, ANewPlayersFirstClearCountsAndPaysWhatWasShown)
{
    Login();
    EXPECT_TRUE(quests.IsFirstMainQuest());
    // Asking uses the answer up, so the same question now gets false.
    EXPECT_FALSE(quests.IsFirstMainQuest());
    const std::vector<RewardData> shown = quests.GetMainQuestInfo()->RewardList;
    ASSERT_EQ(shown.size(), 1U);
    // A reward count that was drawn afresh on each read would be caught here; the payout below is
    // held to the same figure.
    for (int look = 0; look < 20; ++look)
        ASSERT_EQ(quests.GetMainQuestInfo()->RewardList[0].Count(), shown[0].Count());
    Win(Meadow);
    EXPECT_TRUE(quests.GetSummaryInfo().MainQuestClear);

    std::vector<bool> isLineFinished;
    Answer("{}");
    Answer(R"({"mainQuestData": {"quest_id": 2}})");
    // The controller is a temporary that is gone after this statement, yet the follow-up command,
    // the callback and the state seen through `quests` must still come out right.
    QuestController().ClearMainQuest([&](bool finished) { isLineFinished.push_back(finished); });
    EXPECT_THAT(Exchange(), ElementsAre(R"(ClearMainQuest {"mainQuestId":1})", "GetMainQuest {}"));
    EXPECT_THAT(isLineFinished, ElementsAre(false));
    // Clearing alone pays nothing; the reward comes with `CompleteMainQuest`.
    EXPECT_EQ(Held(Gold), 0);

    EXPECT_TRUE(quests.CompleteMainQuest());
    EXPECT_EQ(Held(Gold), shown[0].Count());
    EXPECT_EQ(quests.GetCurrentQuestOrder(), 2);
}

TEST_F(Quests, ALoginKeepsTheProgressOfTheCurrentQuest)
{
    Login(R"({"mainQuestData": {"quest_id": 3},
              "stageCountDataGroup": [{"stage_id": 20001, "stage_clear_count": 5, "quest_stage_clear_count": 1}]})");
    // Progress is the 1 from `quest_stage_clear_count`, not the 5 clears made in all.
    EXPECT_EQ(quests.GetMainQuestInfo()->RequestList.at(0).CurState, 1);
    Win(Cave);
    EXPECT_TRUE(quests.IsQuestDataClear(2));

    EXPECT_TRUE(quests.CompleteMainQuest());
    // Nothing follows quest 3 here, so the info is null. That alone does not count as the line
    // being finished, and there is nothing left to complete a second time.
    EXPECT_FALSE(quests.GetMainQuestInfo());
    EXPECT_FALSE(quests.IsMainQuestAllClear());
    EXPECT_FALSE(quests.CompleteMainQuest());
}

TEST_F(Quests, AHandInTakesItemsPaysKeyAndPiecesAndCarriesNoClearsOver)
{
    Login(R"({"mainQuestData": {"quest_id": 2}, "inventoryData": [{"item_uid": 1, "item_id": 1101, "item_count": 3}],
              "stageCountDataGroup": [{"stage_id": 20001, "stage_clear_count": 5, "quest_stage_clear_count": 4}]})");
    EXPECT_TRUE(quests.CompleteMainQuest());
    // Two of the three ores are handed in. The 4 clears counted for the old quest must not show up
    // in the next one, whose count starts at 0 below.
    EXPECT_EQ(Held(Ore), 1);
    EXPECT_FALSE(Dungeons().GetDungeonData(Peak)->IsLock());
    EXPECT_EQ(IngameDungeonContoller::LastDungeonNumber(), 2);
    EXPECT_EQ(ArtifactManager::Instance().GetArtifact(Shield)->LvUpCount(), 4);
    EXPECT_EQ(quests.GetMainQuestInfo()->RequestList.at(0).CurState, 0);
}

TEST_F(Quests, ASubQuestArrivesOnceAndGoesStepByStep)
{
    // One answer for each of the two heroes that a single refresh asks for. Member 11's row with
    // count 0 must not become a reward item, and the canceled uid 99 belongs to no quest held
    // here.
    Answer(R"({"subQuestData": {"uid": 5, "quest_id": 7, "state": 1}, "subQuestRewardDataGroup": [
        {"subquest_member_id": 11, "reward_type": 101, "reward_count": 20},
        {"subquest_member_id": 11, "reward_type": 102, "reward_count": 0},
        {"subquest_member_id": 12, "reward_type": 102, "reward_count": 3}]})");
    Answer(R"({"subQuestData": {"uid": 6, "quest_id": 39999, "state": 1}, "canceledSubQuestData": {"uid": 99}})");
    quests.RefreshSubQuestData({});
    const std::string askForNew = R"(GetSubQuest {"type":1,"subQuestUid":0,"subQuestId":0})";
    EXPECT_THAT(Exchange(), ElementsAre(askForNew, askForNew));

    // The first summary after the arrival reports a nonzero `RenewTime` and the second reports 0,
    // so the order of these two reads matters.
    EXPECT_NE(quests.GetSummaryInfo().SubQuestList.at(0).RenewTime, 0);
    const QuestSummarySubUIData hero = quests.GetSummaryInfo().SubQuestList.at(0);
    EXPECT_EQ(hero.RenewTime, 0);
    EXPECT_EQ(hero.MaxStep, 2);
    EXPECT_EQ(hero.RequestItemName, "ore");
    EXPECT_EQ(quests.GetSubQuestInfo(5).QuestMember.RewardItems.size(), 1U);
    EXPECT_FALSE(quests.IsSubQuestAllClear(quests.GetSubQuestInfo(6)));

    Inventory().Add(Ore, 2);
    EXPECT_TRUE(quests.IsSubQuestAllClear(quests.GetSubQuestInfo(5)));
    Answer(R"({"rewardGroup": [{"type": 101, "count": 20}], "usedItemGroup": [{"item_id": 1101, "item_count": 2}]})");
    quests.CompleteSubQuest(5, {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(ClearSubQuest {"subQuestUid":5,"subQuestId":7,"subQuestMemberId":11})"));
    // Both totals follow the server's answer: 20 gold added, 2 ore taken. The quest then stands at
    // step 2 of 2, so the next clear names member 12.
    EXPECT_EQ(Held(Gold), 20);
    EXPECT_EQ(Held(Ore), 0);
    EXPECT_TRUE(quests.IsLastSubQuest(5));

    Answer(R"({"isAllSubQuestClear": 1})");
    quests.CompleteSubQuest(5, {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(ClearSubQuest {"subQuestUid":5,"subQuestId":7,"subQuestMemberId":12})"));
    EXPECT_EQ(quests.GetSummaryInfo().SubQuestList.at(0).State, SubQuestState::Completed);
}

TEST_F(Quests, AGivenUpSubQuestWaitsFromTheServersTimeAndThenMovesToTheEnd)
{
    Login(R"({"subQuestMemberDataGroup": [{"id": 11, "cleared": 1}], "subQuestDataGroup": [
        {"uid": 5, "quest_id": 7, "state": 3, "state_timestamp": 999900}, {"uid": 6, "quest_id": 7, "state": 1}]})");
    // Member 11 is already cleared, which puts the quest on its second step.
    EXPECT_EQ(quests.GetSubQuestStep(6), 2);
    Answer(R"({"canceledSubQuestData": {"uid": 6, "state_timestamp": 1000000}})");
    quests.GiveupSubQuest(6, {});
    Exchange();
    const std::vector<QuestSummarySubUIData> heroes = quests.GetSummaryInfo().SubQuestList;
    // The waits follow the `state_timestamp` values, which lie 100 seconds apart, and not the
    // moment of each call.
    EXPECT_EQ(heroes.at(0).RenewTime, 201);
    EXPECT_EQ(heroes.at(1).RenewTime, 302);

    // 200 seconds fall just short of the 201 the first hero has to wait, so neither call may send
    // anything. After 200 more, both waits are over.
    game.clock->Advance(200);
    game.Frames();
    quests.RefreshSubQuestData({});
    quests.RefreshSubQuestData(heroes[0], {});
    EXPECT_THAT(Exchange(), IsEmpty());

    game.clock->Advance(200);
    game.Frames();
    Answer(R"({"subQuestData": {"uid": 8, "quest_id": 7, "state": 1}})");
    quests.RefreshSubQuestData({});
    quests.RefreshSubQuestData(heroes[0], {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(GetSubQuest {"type":2,"subQuestUid":5,"subQuestId":7})"));
    // The new quest takes the last place instead of the one uid 5 had.
    EXPECT_EQ(quests.GetSummaryInfo().SubQuestList.at(1).UID, 8);
}

} // namespace
