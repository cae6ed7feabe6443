/*
 * Tests the inventory and what changes it: currencies, stacks of goods, sales, capacity upgrades
 * and the forge. The controllers are made on the spot for each call, since the state lies in
 * shared managers and outlives them. Tests with a command queue its answer first and look at the
 * inventory after Exchange.
 */
#include "engine/scene/Object.h"
#include "foundation/config/SuspendManager.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/post/PostController.h"
#include "tests/gamestate/GameStateFixture.h"

using testing::ElementsAre;
using testing::Pair;
using namespace TypeCurrency;

namespace {

using Items = GameStateFixture;

TEST_F(Items, CurrenciesStopAtTheirLimitStayAtZeroAndTakeNoRoom)
{
    std::vector<std::pair<int, int>> told;
    InventoryController().SetOnChange([&](int id, int count) { told.emplace_back(id, count); });
    EXPECT_TRUE(Inventory().Add(Gold, 990));
    // The sum would overflow an int. The gold stops at its table limit of 1000 and the call still
    // succeeds.
    EXPECT_TRUE(Inventory().Add(Gold, std::numeric_limits<int>::max()));
    EXPECT_EQ(Inventory().Count(), 0);
    EXPECT_FALSE(Inventory().Remove(Gold, 1001));
    EXPECT_TRUE(Inventory().Remove(*ItemFactory::Create(Gold, 1000)));
    // The key is in the item table, yet the inventory refuses it just as it does an unknown id.
    EXPECT_FALSE(Inventory().Add(Key, 1));
    EXPECT_FALSE(Inventory().Add(Unknown, 1));
    // Listeners get the new total, not the difference: 1000 after the clamped Add. The refused
    // calls tell them nothing.
    EXPECT_THAT(told, ElementsAre(Pair(Gold, 990), Pair(Gold, 1000), Pair(Gold, 0)));
    EXPECT_EQ(Inventory().Gold().Count(), 0);
}

TEST_F(Items, StacksAreCountedTogetherButTakenFromOneAtATime)
{
    Inventory().Add(Ore, 1, 51);
    Inventory().Add(Ore, 8, 52);
    // The same uid joins its stack, giving 2 in 51 and 8 in 52. Capacity counts pieces, not
    // stacks, so 2 + 8 = 10 is full.
    Inventory().Add(Ore, 1, 51);
    EXPECT_TRUE(Inventory().IsEnough(Ore, 10));
    EXPECT_TRUE(InventoryController().IsFull());
    // The first stack has only 2, and a removal is not spread over stacks or moved on to the 8 in
    // the next. Removing 2 then empties stack 51, which disappears.
    EXPECT_FALSE(Inventory().Remove(Ore, 5));
    EXPECT_TRUE(Inventory().Remove(Ore, 2));

    const auto shown = InventoryController().GetInventoryList(InventoryController::Goods);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].Uid, 52);
    EXPECT_EQ(InventoryController().GetPrice(shown[0].Uid), 7);
    EXPECT_FALSE(InventoryController().GetInventoryUIData(51));
}

TEST_F(Items, ASaleIsAppliedAfterItsScreenHasGone)
{
    Inventory().Add(Ore, 2, 51);
    SuspendManager& screen = SuspendManager::Instance();
    // The sale waits behind another command, so that the screen goes while it is under way.
    Answer("{}");
    PostController().RefreshPostTask();
    // Two ore at the table price of 7 would be 14. The server's 15 is what gets added.
    Answer(R"({"sellItem": {"item_uid": 51, "item_count": 2}, "addedAssetData": {"id": 101, "count": 15}})");
    InventoryController().OnSellItem(Ore, 2, 51, screen.Bind([] { ADD_FAILURE() << "the screen is gone"; }));
    // Must come before Exchange. The bound callback is then dropped with its object, while the
    // sale itself is still applied.
    screen.GetObject().Destroy();

    EXPECT_THAT(Exchange(), ElementsAre("RefreshPost {}", R"(SellItem {"itemId":1101,"itemUid":51,"itemCount":2})"));
    EXPECT_EQ(Held(Ore), 0);
    EXPECT_EQ(Held(Gold), 15);
}

TEST_F(Items, AnUpgradeAnswersOnceWithWhatHappened)
{
    std::vector<MVError> results;
    const auto upgrade = [&] {
        InventoryController().UpgradeLevel([&](MVError result) { results.push_back(result); });
        return Exchange().size();
    };
    // Without gold the client answers by itself and sends nothing. The same holds for the last
    // call, made at the top level.
    EXPECT_EQ(upgrade(), 0U);
    Inventory().Add(Gold, 100);
    // A refusal gives Fail and an alert but takes no gold, so the next attempt can still pay its
    // 100.
    Refuse(NetErrorCode::LACK_GOLD);
    EXPECT_EQ(upgrade(), 1U);
    EXPECT_TRUE(IsAlertShown());
    Answer(R"({"usedAssetData": {"id": 101, "count": 100}, "level": 2})");
    EXPECT_EQ(upgrade(), 1U);
    EXPECT_EQ(upgrade(), 0U);

    EXPECT_THAT(results, ElementsAre(MVError::NotEnoughItem, MVError::Fail, MVError::Success, MVError::MaxLevel));
    EXPECT_EQ(Held(Gold), 0);
    EXPECT_EQ(InventoryController().NextLevelMaxSlot(), 20);
}

TEST_F(Items, TheForgeChecksMaterialsThenRoomThenGold)
{
    const struct {
        int ore, wood, gold;
        MVError expected;
    } cases[] = {
        {1, 20, 0, MVError::NotEnoughItem},
        {2, 11, 0, MVError::InventoryOverflow},
        {2, 10, 29, MVError::NotEnoughCurrency},
        {2, 10, 30, MVError::Success},
    };
    for (const auto& held : cases) {
        Inventory().Initialize();
        Inventory().Add(Ore, held.ore);
        Inventory().Add(Wood, held.wood);
        Inventory().Add(Gold, held.gold);
        EXPECT_EQ(ForgeController().CreatePossible(1), held.expected) << held.wood << " wood, " << held.gold << " gold";
    }
}

TEST_F(Items, ACraftTakesWhatTheServerNamesAndNothingFromAnIncompleteAnswer)
{
    Inventory().Add(Ore, 1, 51);
    Inventory().Add(Ore, 3, 52);
    Inventory().Add(Gold, 50);
    int crafted = 0;
    // Uid 9 is not in the inventory. The entry is passed over and does not stop the craft.
    const std::string used = R"("usedItemGroup": [{"item_uid": 52, "item_count": 2}, {"item_uid": 9, "item_count": 1}],
                                "usedAssetData": {"id": 101, "count": 30})";

    // The answer lacks rewardItem, so it is rejected before anything is taken. The callback is not
    // run either, as the count of 1 further down shows.
    Answer("{" + used + "}");
    // No wood is held, though the recipe needs one, and the command still goes out. MakeItem
    // leaves that check to CreatePossible.
    ForgeController().MakeItem(1, [&] { ++crafted; });
    Exchange();
    EXPECT_TRUE(IsAlertShown());
    EXPECT_EQ(Held(Gold), 50);

    Answer("{" + used + R"(, "rewardItem": {"item_uid": 60, "item_id": 3001, "item_count": 1}})");
    ForgeController().MakeItem(1, [&] { ++crafted; });
    EXPECT_THAT(Exchange(), ElementsAre(R"(MakeItem {"craftId":1,"itemId":3001})"));
    EXPECT_EQ(crafted, 1);
    EXPECT_EQ(Inventory().GetItem(51)->Count(), 1);
    EXPECT_EQ(Inventory().GetItem(52)->Count(), 1);
    EXPECT_EQ(Inventory().GetItem(60)->IdNum(), Sword);
    EXPECT_EQ(Held(Gold), 20);
}

} // namespace
