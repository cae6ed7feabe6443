#include "gamestate/quests/QuestController.h"
#include "tests/game/support/DamagedContentTest.h"

using testing::ElementsAre;

namespace {

// Tables that read, and that the content tool would refuse: a value that the game uses as an index, a count, a divisor,
// a key into another table or a flag that some row must carry is missing or out of its range. The game stays up and
// shows the data alert, or what it does for such a value by rule.
class DamagedTables : public DamagedContentTest {};

TEST_F(DamagedTables, AMainQuestRewardWhoseWeightsAddUpPastAnIntIsLeftOutBehindTheDataAlert)
{
    // Quest 3 pays the draws of rewards 1 and 5, each of one entry until now.
    published.Set("tb_rewardtable", 1, "poss2", "2147483647");
    Launch({.player = Json::Object({{"nickname", "Finder"}, {"clearedDungeons", 1}, {"mainQuestOrder", 3}}),
            .publishedContent = published.Folder()});
    Tap("UpdatePopUpView.confirmBtn");
    pilot->Until("CommonAlertPopUp.closeButton"); // the login draws the rewards
    const auto quest = QuestController().GetMainQuestInfo();
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->RewardList.size(), 1U);
    ExpectDataAlert("tb_rewardtable");
}

TEST_F(DamagedTables, MoreSideQuestSlotsThanTheCornerHasOpenNoneBehindTheDataAlert)
{
    // After two stages the second slot is the first that is closed, and this would open 999.
    published.Set("tb_subquestslot", 2, "slotNum", "1000");
    Arrive(Json::Object({{"nickname", "Finder"}, {"clearedStages", 2}}));
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "CommonAlertPopUp"));
    EXPECT_EQ(Requests("GetSubQuest"), 0);
    ExpectDataAlert("tb_subquestslot");
}

} // namespace
