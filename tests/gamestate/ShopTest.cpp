/*
 * Buys from the shop with canned server answers and checks what the player holds afterwards. An
 * answer is queued first, the purchase is made, and `Exchange` yields the commands it sent;
 * amounts paid and gained are the ones the answer states. The last test needs no command and feeds
 * store results straight into `ShopManager`.
 */
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/merchant/CharManager.h"
#include "gamestate/shop/ShopController.h"
#include "tests/gamestate/GameStateFixture.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using namespace TypeCurrency;

namespace {

struct Shop : GameStateFixture {
    ShopController shop;
};

TEST_F(Shop, APurchaseSwapsCurrencies)
{
    const ShopGemUIData purse = shop.GetShopSlotData(ShopType::GOLD).at(0);
    // The purse is still empty, so the check must refuse before the crystals are added.
    EXPECT_EQ(shop.IsEnoughCurrency(purse), MVError::NotEnoughCurrency);
    Inventory().Add(Crystal, 5);
    Answer(R"({"usedAssetData": {"id": 201, "count": 5}, "addedAssetData": {"id": 101, "count": 500}})");
    shop.Purchase(purse, {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(BuyStoreItem {"hcProductId":2001})"));
    EXPECT_EQ(Held(Crystal), 0);
    EXPECT_EQ(Held(Gold), 500);
}

TEST_F(Shop, APackCountsItsPiecesUpResultByResult)
{
    // Four pieces held beforehand make the running sums start at 5 for the amulet, while the
    // shield starts from none.
    ArtifactManager::Instance().AddArtifactCount(Amulet, 4);
    Inventory().Add(Crystal, 30);
    Answer(R"({"usedCurrencyType": 201, "usedCurrencyCount": 25, "gambleResult": [
        {"itemId": 30001, "itemCount": 1}, {"itemId": 30002, "itemCount": 2}, {"itemId": 39999, "itemCount": 1},
        {"itemId": 30002, "itemCount": 1}, {"itemId": 30001, "itemCount": 1}]})");
    shop.PurchaseArtifact(shop.GetShopSlotData(ShopType::ARTIFACT).at(0), {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(TryGamble {"productId":1012})"));

    std::vector<std::tuple<int, int, bool>> shown;
    for (const GambleResultData& result : shop.GetNewArtifact())
        shown.emplace_back(result.IdNum, result.SumCount, result.IsAcquipred);
    // Each entry holds the sum at that point: the shield goes 0 + 2 = 2, then 2 + 1 = 3. The flag
    // tells what was owned before the pack, so the shield's second entry is still false. Item
    // 39999 leaves no entry.
    EXPECT_THAT(shown, ElementsAre(FieldsAre(Amulet, 5, true), FieldsAre(Shield, 2, false), FieldsAre(Shield, 3, false),
                                   FieldsAre(Amulet, 6, true)));
    EXPECT_EQ(ArtifactManager::Instance().GetArtifact(Shield)->LvUpCount(), 3);
    EXPECT_EQ(Held(Crystal), 5);
}

TEST_F(Shop, TheFreeBoxAnswersWhenTheNextIsDue)
{
    // Moves the clock off zero, so that a deadline (100 + 600 = 700) can be told from the 600
    // seconds remaining.
    game.clock->Advance(100);
    int due = 0;
    Answer(R"({"gambleResult": {"itemId": 30003, "itemCount": 2},
               "usedFreeGambleData": {"type": 2, "remaining_timestamp": 600}})");
    shop.TryFreeGambleTask([&](int deadline) { due = deadline; });
    EXPECT_THAT(Exchange(), ElementsAre(R"(TryFreeGamble {"productId":1011})"));
    EXPECT_EQ(due, 700);
    // Despite its name, the field holds the time at which the next box is due.
    EXPECT_EQ(CharManager::Instance().NextHumbleBoxRemainSeconds, 700);
    // The free box sends its result as a single object where the pack sends an array; both must be
    // read.
    EXPECT_EQ(shop.GetNewArtifact().at(0).SumCount, 2);
}

TEST_F(Shop, TheGiftBoxAlwaysCallsBack)
{
    std::vector<int> gifts;
    const auto open = [&](bool isFree) {
        // A missing gift is recorded as 0, so that calls back without a gift can be counted too.
        shop.PurchaseGiftBox(isFree, [&](auto gift) { gifts.push_back(gift ? gift->IdNum() : 0); });
        return Exchange();
    };
    // With neither ticket nor crystals nothing is sent, but both callbacks still come.
    EXPECT_THAT(open(true), IsEmpty());
    EXPECT_THAT(open(false), IsEmpty());
    Inventory().Add(GiftBoxTicket, 1);
    Inventory().Add(Crystal, 20);

    Answer(R"({"gambleResult": {"itemId": 1101, "itemCount": 2},
               "usedFreeGambleData": {"type": 1, "remaining_timestamp": 60}})");
    EXPECT_THAT(open(true), ElementsAre(R"(TryFreeGamble {"productId":1010})"));
    Answer(R"({"gambleResult": [{"itemId": 101, "itemCount": 9}], "usedCurrencyType": 201, "usedCurrencyCount": 10})");
    EXPECT_THAT(open(false), ElementsAre(R"(TryGamble {"productId":1010})"));
    // A refused purchase calls back empty, shows an alert and takes no crystals: 20 - 10 leaves 10
    // after the one paid box.
    Refuse(NetErrorCode::LACK_GOLD);
    open(false);

    EXPECT_THAT(gifts, ElementsAre(0, 0, Ore, Gold, 0));
    EXPECT_TRUE(IsAlertShown());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{Held(GiftBoxTicket), Held(Crystal), Held(Ore), Held(Gold)}), ElementsAre(0, 10, 2, 9));
    EXPECT_EQ(CharManager::Instance().NextChargeGiftBoxTicketSeconds, 60);
}

TEST_F(Shop, PackagesFollowTheStoresAnswers)
{
    const auto offer = [](const char* location, const char* gamePid, int code = CorvResult::SUCCESS) {
        corv::ResultAPI result;
        result.errorCode = code;
        corv::IAPShop store;
        store.locationCode = location;
        // A null `gamePid` stands for an answer with an empty product list.
        if (gamePid)
            store.productList.emplace_back().gamePid = gamePid;
        ShopManager::Instance().onIAPShopInfoCB(result, store, 0);
    };
    offer("spot1", "starter");
    offer("Spot2", "senior");
    // A failed answer leaves the known offer in place; only the successful but empty one further
    // down withdraws it.
    offer("spot1", nullptr, CorvResult::NETWORK);
    // The offer came in as "Spot2", so the location's letter case must not matter.
    EXPECT_EQ(shop.GetSpotShop(2).value().gamePid, "senior");
    shop.RemoveSpotShopInfo("senior");
    EXPECT_FALSE(shop.GetSpotShop(2));
    EXPECT_EQ(shop.GetSpotShop(1).value().gamePid, "starter");
    offer("spot1", nullptr);
    EXPECT_FALSE(shop.GetSpotShop(1));
}

} // namespace
