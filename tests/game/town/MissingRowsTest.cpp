/*
 * Plays the game against content tables that lack rows other rows refer to. The rows are dropped
 * from `published` before the launch, so that the game reads the damaged set; the tests then ask
 * the quest or forge controller for the record and look at the open popups. A missing main quest
 * row counts as having no quest left, while a missing quest step or product gives a record of
 * zeros and empty texts together with a data alert.
 */
#include "gamestate/forge/ForgeController.h"
#include "gamestate/quests/QuestController.h"
#include "tests/game/support/DamagedContentTest.h"

using testing::ElementsAre;

namespace {

constexpr int HerbalTonic = 2001;

// A content server that publishes tables with rows missing that other rows name, beside a game server that goes by the
// whole tables.
class MissingRows : public DamagedContentTest {};

TEST_F(MissingRows, AMainQuestWithoutItsRowReadsAsTheEndOfTheLine)
{
    published.Without("tb_mainquest", {3});
    Arrive(Json::Object({{"nickname", "Finder"}, {"clearedDungeons", 1}, {"mainQuestOrder", 3}}));
    EXPECT_FALSE(QuestController().GetMainQuestInfo());
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));

    Tap("QuestSummaryView.buttonMainQuest");
    CloseAlert("MAINQUEST_ENDTEXT");
    EXPECT_FALSE(HasQuit());
}

TEST_F(MissingRows, ASideQuestStepWithoutItsRowIsShownEmptyBehindTheDataAlert)
{
    // The first steps of both side quests that open after two stages.
    published.Without("tb_subquestmember", {11, 21});
    Launch({.player = Json::Object({{"nickname", "Finder"}, {"clearedStages", 2}}),
            .publishedContent = published.Folder()});
    Tap("UpdatePopUpView.confirmBtn");
    Tap("TitleView.startBtn");
    pilot->Until("CommonAlertPopUp.closeButton");
    ASSERT_EQ(QuestManager::Instance().SubQuestList().size(), 1U);
    const SubQuestUIData shown = QuestController().GetSubQuestInfo(QuestManager::Instance().SubQuestList()[0].UID());
    // The quest's own row is intact, so its hero is known and just the step is blank.
    EXPECT_NE(shown.HeroNum, 0);
    EXPECT_EQ(shown.QuestMember.IdNum, 0);
    EXPECT_EQ(shown.QuestMember.DialogueSuggest, "");
    EXPECT_THAT(shown.QuestMember.RequestItems, testing::IsEmpty());
    ExpectDataAlert("tb_subquestmember");
}

TEST_F(MissingRows, ARecipeWhoseProductHasNoRowIsShownEmptyBehindTheDataAlert)
{
    published.Without("tb_itemlist", {HerbalTonic});
    Arrive(Json::Object({{"nickname", "Finder"}, {"clearedDungeons", 1}}));
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    // Opening the forge is what asks for the missing product: until this tap the hub stands alone,
    // without an alert.
    Tap("TownMainView.btnForge");
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "ForgeNewView", "CommonAlertPopUp"));
    const CraftItemUIData recipe = ForgeController().GetItemUIData(1);
    EXPECT_EQ(recipe.RwdItemID, 0);
    EXPECT_EQ(recipe.ItemName, "");
    ExpectDataAlert("tb_itemlist");
}

} // namespace
