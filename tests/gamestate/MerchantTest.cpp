/*
 * Tests the merchant's abilities and nickname, and above all the login, whose one answer fills the
 * managers of inventory, quests, shop, artifacts, dungeons and mail. These managers are singletons
 * read through short-lived controllers, so the tests check that a second login leaves nothing of
 * the first and that a faulty answer changes nothing at all. The rest covers numbers at the limits
 * of their types and the way from mail to inventory.
 */
#include "engine/core/Time.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/post/PostController.h"
#include "gamestate/quests/QuestController.h"
#include "gamestate/shop/ShopController.h"
#include "tests/gamestate/GameStateFixture.h"

#include <fmt/format.h>

#include <climits>

using testing::ElementsAre;
using namespace TypeCurrency;

namespace {

using Merchant = GameStateFixture;

TEST_F(Merchant, AnAbilityRisesByOneForWhatTheServerTook)
{
    CharController merchant;
    const auto storage = CharLevelUpType::POTIONMAX;
    // Raising potion storage from level 1 costs 70, so 69 and then one more gold stand on both
    // sides of the limit.
    Inventory().Add(Gold, 69);
    EXPECT_EQ(merchant.CharPossibleLevelUp(storage), MVError::NotEnoughCurrency);
    Inventory().Add(Gold, 1);
    EXPECT_EQ(merchant.CharPossibleLevelUp(storage), MVError::Success);
    EXPECT_EQ(merchant.GetUpgradeUIData(storage).value().NextValue, 6);

    int told = 0, shownLevel = 0;
    merchant.SetOnChange([&] { ++told; });
    CharManager::Instance().StartRefillTimers(5, 5);
    // Level and price differ from the tables on purpose. The callback gets the server's 9, but the
    // stored level goes up by just one, to a storage of 6. The gold falls by the 65 that the
    // server took, not by 70.
    Answer(R"({"merchantAbilityType": 4, "abilityLevel": 9, "usedAssetData": {"id": 101, "count": 65}})");
    merchant.UpgradeMerchat([&](int level, CharLevelUpType) { shownLevel = level; }, storage);
    EXPECT_THAT(Exchange(), ElementsAre(R"(UpgradeMerchantAbility {"type":4})"));

    EXPECT_EQ(shownLevel, 9);
    EXPECT_EQ(merchant.Potion(), 6);
    EXPECT_EQ(Held(Gold), 5);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(merchant.IsSceneChangePotion());
    // Level 2 is already the top for potion storage, although the table has rows up to 6 for other
    // abilities.
    EXPECT_EQ(merchant.CharPossibleLevelUp(storage), MVError::MaxLevel);
    // Puts the level on the table's last row, past which there is no next value to show, so the
    // result is empty.
    CharManager::Instance().PotionLevel = MV::Table::CharLevelTableLoader::Instance().Count();
    EXPECT_FALSE(merchant.GetUpgradeUIData(storage));
}

TEST_F(Merchant, ARefusedNicknameIsAResultAndNeverAnAlert)
{
    // The first name never reaches the server: the ban list matches it inside a longer name and
    // without regard to case. These four replies therefore belong to "p", "Bob", "Ann" and "pip",
    // and length is judged by the server. Even an expired session comes back as a result here.
    Refuse(NetErrorCode::NICKNAME_CONDITION);
    Refuse(NetErrorCode::NICKNAME_EXIST);
    Refuse(NetErrorCode::SESSION_EXPIRED);
    Answer(R"({"registeredNickname": "Pip"})");
    std::vector<MVError> results;
    for (const char* name : {"A Scoundrel", "p", "Bob", "Ann", "pip"})
        CharController().MakeNickname(name, [&](MVError result) { results.push_back(result); });

    EXPECT_EQ(Exchange().size(), 4U);
    EXPECT_THAT(results, ElementsAre(MVError::NicknameBan, MVError::NicknameLengthFault, MVError::NicknameDuplicate,
                                     MVError::NicknameNull, MVError::Success));
    // The name kept is the server's spelling, not the one that was typed.
    EXPECT_EQ(CharController().Nickname(), "Pip");
    EXPECT_FALSE(IsAlertShown());
}

TEST_F(Merchant, ALoginFillsEveryManagerAndTheNextLeavesNothingOfIt)
{
    // Moves the clock away from zero, so that a time left and a point in time cannot be mistaken
    // for each other.
    game.clock->Advance(500);
    // The entries with id 39999 are in no table. Each is skipped without failing the login, so 4
    // ore and one piece of mail remain.
    Login(R"({
        "mainQuestData": {"quest_id": 3},
        "assetData": [{"id": 104, "count": 1}, {"id": 103, "count": 2, "remainingTimestamp": 40}],
        "inventoryData": [{"item_uid": 1, "item_id": 39999, "item_count": 1},
                          {"item_uid": 2, "item_id": 1101, "item_count": 4}],
        "freeGambleDataGroup": [{"type": 1, "remaining_timestamp": 60}, {"type": 2, "count": 3}],
        "subQuestDataGroup": [{"uid": 5, "quest_id": 7, "state": 1}],
        "artifactDataGroup": [{"id": 39999, "level": 1}, {"id": 30001, "level": 2}],
        "stageDataGroup": [{"id": 39999}, {"id": 20003, "level": 2, "locked": 0}],
        "postDataGroup": [{"uid": 8, "item_id": 39999}, {"uid": 9, "item_id": 102, "remaining_timestamp": 3600}],
        "receivedDailyEventData": {"day_number": 3, "remainingTimestamp": 70}})");
    const CharController merchant;
    EXPECT_EQ(Held(Potion), 2);
    EXPECT_EQ(Inventory().Count(), 4);
    EXPECT_EQ(merchant.NextChargeEnergySeconds(), 40);
    EXPECT_NEAR(merchant.SceneChangeStartTime(), Time::Real(), 0.1);
    // Kept as a point in time: 500 on the clock + 60 left = 560. The mail below is 500 + 3600 =
    // 4100, while the energy value stays a plain 40 seconds.
    EXPECT_EQ(merchant.NextChargeGiftBoxTicketSeconds(), 560);
    EXPECT_TRUE(merchant.IsDailyReward());
    EXPECT_TRUE(ShopController().IsFreeTicket());
    EXPECT_EQ(ArtifactManager::Instance().GetArtifact(Amulet)->Stat(), 25);
    EXPECT_FALSE(DungeonController().GetStageInfo(Peak)->IsLock);
    EXPECT_EQ(QuestController().GetSummaryInfo().SubQuestList.size(), 1U);
    ASSERT_EQ(PostController().GetPostCount(), 1);
    EXPECT_EQ(PostController().GetPostUIDic()[0].TimeStamp, 4100);

    // Main quest 3 is the last in its table, so once it is cleared there is no main quest to show.
    Login(R"({"mainQuestData": {"quest_id": 3, "cleared": 1}})");
    EXPECT_EQ(Inventory().Count(), 0);
    EXPECT_FALSE(merchant.IsDailyReward());
    EXPECT_FALSE(ShopController().IsFreeTicket());
    EXPECT_FALSE(ArtifactManager::Instance().GetArtifact(Amulet)->IsAcquired());
    EXPECT_TRUE(DungeonController().GetStageInfo(Peak)->IsLock);
    EXPECT_FALSE(QuestController().GetMainQuestInfo());
    EXPECT_TRUE(QuestController().GetSummaryInfo().SubQuestList.empty());
    EXPECT_EQ(PostController().GetPostCount(), 0);
}

TEST_F(Merchant, AMissingUserIsNoErrorButAnIncompleteLoginIs)
{
    std::vector<bool> results;
    // Login of the fixture would not do here, since it asserts that the player was filled.
    const auto login = [&] {
        CharController().GetUserInfoTask([&](bool filled) { results.push_back(filled); });
        Exchange();
    };
    Refuse(NetErrorCode::USER_DATA_NOT_EXIST);
    login();
    EXPECT_FALSE(IsAlertShown());
    // The required members are missing, so the gold that is there is not applied. The callback is
    // not called at all, and results keeps the one false from the refusal.
    Answer(R"({"assetData": [{"id": 101, "count": 5}]})");
    login();
    EXPECT_TRUE(IsAlertShown());
    EXPECT_EQ(Held(Gold), 0);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Merchant, ALevelThatTheTablesLackIsAnAlertAndChangesNothing)
{
    const auto& top = MV::Table::CharLevelTableLoader::Instance().ToList().back();
    const auto login = [] { CharController().GetUserInfoTask({}); };
    // Doubled braces are literal ones for fmt. The text in more goes between two members, so it
    // must end with a comma of its own.
    const auto player = [](int hpLevel, int inventoryLevel, std::string_view more = "") {
        return fmt::format(R"({{"mainQuestData": {{}}, "postDataGroup": [], "tombData": {{}}, {}
            "remainingResetTimestamp": {{}}, "freeGambleDataGroup": [{{}}, {{}}],
            "userData": {{"hp_level": {}, "inventory_level": {}, "speed_level": 1, "sale_bonus_level": 1,
                          "potion_storage_level": 1}}}})",
                           more, hpLevel, inventoryLevel);
    };
    // The senders are plain function pointers, so these lambdas cannot capture anything. The
    // levels lie just outside the tables (7 of 6, 0, artifact level 3 of 2) or at the ends of int,
    // where adding or subtracting one would overflow.
    const std::pair<void (*)(), std::string> cases[] = {
        {login, player(top.level + 1, 1)},
        {login, player(1, 0)},
        {login, player(1, 1, R"("artifactDataGroup": [{"id": 30001, "level": 3}],)")},
        {login, player(1, 1, R"("stageDataGroup": [{"id": 20001, "level": 2147483647}],)")},
        {login, player(1, 1, R"("stageDataGroup": [{"id": 20001, "level": 0}],)")},
        {login, player(1, 1, R"("stageDataGroup": [{"id": 20001, "level": -2147483648}],)")},
        {[] { InventoryController().UpgradeLevel({}); }, R"({"usedAssetData": {}, "level": 3})"},
        {[] { CharController().UpgradeMerchat({}, CharLevelUpType::SPEED); },
         R"({"usedAssetData": {}, "merchantAbilityType": 1})"},
        {[] { ArtifactController().ArtifactLevelUp(Shield, {}); },
         R"({"usedAssetData": {}, "upgradedArtifactData": {"id": 30001}})"}};

    // The highest levels themselves must be accepted. This login also sets the values that each
    // case below has to leave alone.
    Answer(player(top.level, 1, R"("artifactDataGroup": [{"id": 30001, "level": 2}],)"));
    login();
    Exchange();
    // Gold and pieces let the last three commands pass the client's own checks. They must survive
    // the failed logins, or those commands would not be sent and no alert would come.
    Inventory().Add(Gold, 100);
    ArtifactController().AddArtifactCount(Shield, 100);
    for (const auto& [send, answer] : cases) {
        SCOPED_TRACE(answer);
        ASSERT_FALSE(IsAlertShown());
        Answer(answer);
        send();
        Exchange();
        ASSERT_TRUE(IsAlertShown());
        EXPECT_EQ(CharController().HP(), top.hp);
        EXPECT_EQ(Inventory().Max(), 10);
        EXPECT_EQ(ArtifactController().GetArtifactStat(Amulet), 25);
        // The alert must be gone before the next case, or it would be taken for that case's own.
        // The frames let the destruction take effect, and the assertion at the top of the loop
        // confirms it.
        MonoPopupBehaviour::PopupList().back()->GetObject().Destroy();
        game.Frames();
    }
}

TEST_F(Merchant, CountsAndTimesAtTheirTypesLimitsDoNotWrapRound)
{
    game.clock->Advance(500);
    // Each pair would overflow an int when added: ore in two stacks, clears of two stages, and 500
    // on the clock plus the longest wait. The mail's time does the same to a 64-bit number.
    Login(R"({
        "inventoryData": [{"item_uid": 1, "item_id": 1101, "item_count": 2147483647},
                          {"item_uid": 2, "item_id": 1101, "item_count": 2}],
        "stageCountDataGroup": [{"stage_id": 20001, "stage_clear_count": 2147483647},
                                {"stage_id": 20002, "stage_clear_count": 2}],
        "freeGambleDataGroup": [{"type": 1, "remaining_timestamp": 2147483647}, {"type": 2}],
        "subQuestDataGroup": [{"uid": 5, "quest_id": 7, "state": 3, "state_timestamp": -2147483648}],
        "artifactDataGroup": [{"id": 30001, "level": 1, "count": 2147483647}],
        "postDataGroup": [{"uid": 9, "item_id": 102, "remaining_timestamp": 9223372036854775807}]})");
    // Both draws are of an artifact that already has the highest count, so the stored pieces and
    // the sum shown for the second draw must each stay at the limit.
    Answer(R"({"gambleResult": [{"itemId": 30001, "itemCount": 2147483647},
                                                          {"itemId": 30001, "itemCount": 1}]})");
    ShopController().PurchaseArtifact(ShopController().GetShopSlotData(ShopType::ARTIFACT).at(0), {});
    Exchange();

    EXPECT_EQ(Held(Ore), INT_MAX);
    EXPECT_TRUE(Inventory().IsFull());
    EXPECT_EQ(QuestManager::Instance().GetValue(QuestType::AnyStageClear), INT_MAX);
    EXPECT_EQ(CharController().NextChargeGiftBoxTicketSeconds(), INT_MAX);
    EXPECT_TRUE(QuestManager::Instance().GetSubQuest(5)->IsRenewable());
    EXPECT_EQ(ArtifactManager::Instance().GetArtifact(Amulet)->LvUpCount(), INT_MAX);
    EXPECT_EQ(ShopController().GetNewArtifact().at(1).SumCount, INT_MAX);
    // A wrapped sum would lie in the past and the mail would look expired.
    EXPECT_GT(PostController().GetPostUIDic().at(0).TimeStamp, Time::Real());
}

TEST_F(Merchant, MailMovesIntoTheInventoryAsTheServerSays)
{
    PostController post;
    // Uid 3 comes twice and is kept once, so four entries make three pieces of mail. They stay in
    // the order of first arrival, 3, 1, 2, which puts the gold at index 0 and the ore at 1.
    Answer(R"({"newPostItemGroup": [{"uid": 3, "item_id": 101}, {"uid": 1, "item_id": 1101}, {"uid": 2, "item_id": 102},
                                    {"uid": 3, "item_id": 101, "item_count": 50}]})");
    post.RefreshPostTask();
    Exchange();
    const std::vector<PostUIData> mail = post.GetPostUIDic();
    ASSERT_EQ(mail.size(), 3U);
    EXPECT_EQ(mail[0].ResName, "post_gold1");
    EXPECT_EQ(mail[1].ResName, "ore");

    // The mail to remove and the amount to add are both taken from the answer.
    Answer(R"({"transferredPostItemUid": 3, "transferredPostItem": {"item_id": 101, "item_count": 50}})");
    post.ReceivePost(mail[0], {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(TransferPostItem {"uid":3,"itemId":101})"));
    EXPECT_EQ(post.GetPostCount(), 2);
    EXPECT_EQ(Held(Gold), 50);

    // All mail goes, but the inventory gains only what the answer lists, here 2 ore.
    Answer(R"({"addedAssetDataGroup": [{"item_uid": 1101, "item_id": 1101, "item_count": 2}]})");
    post.ReceiveAllPost({});
    Exchange();
    EXPECT_EQ(post.GetPostCount(), 0);
    EXPECT_EQ(Held(Ore), 2);
}

} // namespace
