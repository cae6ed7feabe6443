/*
 * Checks the game's rules through whole commands: what is refused and with which code, what is
 * charged and paid, and how time moves energy, free draws, quests, the tomb and mail. A test makes
 * a player from a named preset, often with JSON that overrides parts of it, sends commands and
 * compares the player's state with what it was. Waiting is done by advancing the fixture's clock,
 * so times can be checked to the second. The last test goes without the wire and calls the rule
 * directly in a realm with altered tables.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "standin/server/Realm.h"
#include "standin/server/rules/PlayerDescription.h"
#include "standin/server/rules/StageRules.h"
#include "tests/standin/WireClient.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

constexpr int Gold = 101;
constexpr int Heart = 102;
constexpr int Energy = 103;
constexpr int Ticket = 105;
constexpr double Day = 24 * 60 * 60;

// The data is sent as written, so that a case can also hold a wrong type or a bare null.
struct RefusalCase {
    const char* command;
    const char* data;
    int code;
};

// Compares the player's whole state after each case with one snapshot taken before the first. As
// no refusal may leave a trace, the cases do not depend on their order, but one that does change
// something fails those after it too. The clock has to stand still meanwhile, because the state
// includes remaining times.
void ExpectRefusals(WireClient& client, std::initializer_list<RefusalCase> cases)
{
    client.State(); // the day's reward
    const Json before = client.Do("GetUserInfo");
    for (const RefusalCase& each : cases) {
        SCOPED_TRACE(std::string(each.command) + " " + each.data);
        EXPECT_EQ(client.Code(each.command, each.data), each.code);
        EXPECT_EQ(client.Do("GetUserInfo"), before);
    }
}

// The id has to be among the player's assets, since the result of the search is used without a
// check. The asset is returned by value because the list ends with the call.
AssetNetData Asset(WireClient& client, int id)
{
    const std::vector<AssetNetData> assets = client.State().assetData;
    return *std::ranges::find(assets, id, &AssetNetData::id);
}

// Plays one floor from start to win and returns the answer to the win. It pays with crystals
// (201), so the player needs enough of them but no tickets. The doubled braces are how fmt writes
// a single one.
Json WinFloor(WireClient& client, int floorId)
{
    client.Do("StartTombGame", fmt::format(R"({{"tombId":{},"assetType":201}})", floorId));
    return client.Do("EndTombGame", fmt::format(R"({{"tombId":{},"result":1}})", floorId));
}

using Rules = ServerFixture;

TEST_F(Rules, ANewPlayerIsRefusedWhatIsNotOpenYet)
{
    WireClient client = NewPlayer();
    // A stage given as text is answered 301, just like an unknown command, while 7 has the right
    // type but names no stage that can be played and gets 361. What exists but is still locked
    // gets 421, and ending a run that was not started gets 501.
    ExpectRefusals(client, {
                               {"NoSuchCommand", "{}", 301},
                               {"StartGame", R"({"stageId":"first"})", 301},
                               {"DevAddItem", R"({"itemId":101,"itemCount":5})", 301},
                               {"GetExistingUserInfo", R"({"corvVid":10000001})", 602},
                               {"StartGame", R"({"stageId":7})", 361},
                               {"StartGame", R"({"stageId":20002})", 421},
                               {"EndGame", R"({"stageId":20001,"result":1})", 501},
                               {"UpgradeStage", R"({"stageId":20001})", 421},
                               {"EnterTomb", "null", 421},
                               {"OpenArtifactSlot", R"({"slotIndex":0})", 421},
                               {"TryFreeGamble", R"({"productId":1010})", 421},
                               {"TryGamble", R"({"productId":1011})", 421},
                               {"UpgradeArtifact", R"({"id":30001})", 501},
                               {"ClearMainQuest", R"({"mainQuestId":1})", 501},
                               {"GetSubQuest", R"({"type":1})", 412},
                               {"TransferPostItem", R"({"uid":999,"itemId":201})", 302},
                           });
}

TEST_F(Rules, ARefusalHalfwayThroughACommandTakesNothing)
{
    // The player owns the one item 2001 that the stage upgrade needs, but no hearts, gold, energy
    // or crystals. UpgradeStage thus passes its item and fails on another cost, and the item must
    // still be there afterwards.
    WireClient client = Player("midgame", R"({"holdings":{"101":0,"102":0,"103":0,"201":0,"2001":1}})");
    // The sale of -5 must not turn into a purchase, so it is refused as malformed with 302. The
    // count 2147483647 is the highest a 32-bit int holds, where a price worked out in int would
    // overflow; it gets 404, like other holdings that fall short.
    ExpectRefusals(client, {
                               {"MakeItem", R"({"craftId":1,"itemId":2001})", 403},
                               {"MakeItem", R"({"craftId":1,"itemId":5005})", 302},
                               {"UpgradeStage", R"({"stageId":20001})", 402},
                               {"UpgradeArtifact", R"({"id":30001})", 403},
                               {"UpgradeMerchantAbility", R"({"type":1})", 403},
                               {"UpgradeMerchantAbility", R"({"type":5})", 302},
                               {"OpenArtifactSlot", R"({"slotIndex":1})", 403},
                               {"OpenArtifactSlot", R"({"slotIndex":0})", 411},
                               {"EquipArtifact", R"({"artifactId":30001,"slotIndex":4})", 421},
                               {"EquipArtifact", R"({"artifactId":30001,"slotIndex":-1})", 302},
                               {"StartGame", R"({"stageId":20001})", 404},
                               {"BuyStoreItem", R"({"hcProductId":2001})", 404},
                               {"BuyStoreItem", R"({"hcProductId":1011})", 302},
                               {"TryFreeGamble", R"({"productId":1012})", 302},
                               {"SellItem", R"({"itemId":1101,"itemUid":1101,"itemCount":-5})", 302},
                               {"SellItem", R"({"itemId":1101,"itemUid":1101,"itemCount":2147483647})", 404},
                               {"SellItem", R"({"itemId":105,"itemUid":105,"itemCount":1})", 302},
                               {"SelectTombLevel", R"({"tombLevel":102})", 421},
                           });
}

TEST_F(Rules, NothingRisesBeyondItsHighestLevel)
{
    WireClient client = Player("endgame");
    // The quest is already reported as cleared, so the ClearMainQuest further down gets 501 and
    // pays nothing.
    EXPECT_EQ(client.State().mainQuestData.cleared, 1);
    ExpectRefusals(client, {
                               {"UpgradeInventory", "{}", 413},
                               {"UpgradeMerchantAbility", R"({"type":4})", 413},
                               {"UpgradeArtifact", R"({"id":30001})", 413},
                               {"UpgradeStage", R"({"stageId":20001})", 413},
                               {"EquipArtifact", R"({"artifactId":30005,"slotIndex":0})", 412},
                               {"ClearMainQuest", R"({"mainQuestId":25})", 501},
                           });
}

TEST_F(Rules, WhatAnAnswerSaysWasSpentIsWhatIsGone)
{
    WireClient client =
        Player("midgame", R"({"inventoryLevel":1,"materials":0,"holdings":{"101":90000,"102":50,"1102":2}})");
    // The order matters: the stage upgrade uses the item that the first command makes, and each
    // command starts from the balance the one before it left.
    const std::pair<const char*, const char*> commands[] = {
        {"MakeItem", R"({"craftId":1,"itemId":2001})"},
        {"UpgradeStage", R"({"stageId":20001})"}, // with what was just made
        {"UpgradeInventory", "{}"},
        {"UpgradeMerchantAbility", R"({"type":4})"},
        {"UpgradeArtifact", R"({"id":30003})"},
        {"OpenArtifactSlot", R"({"slotIndex":2})"},
    };
    for (const auto& [command, request] : commands) {
        // Only gold and hearts are noted, so an answer that names another asset as spent makes
        // at() throw and fails the test.
        const std::map<int, int> before{{Gold, client.Held(Gold)}, {Heart, client.Held(Heart)}};
        const auto used = FromJson<UsedAssetNetData>(client.Do(command, request)["usedAssetData"]);
        EXPECT_GT(used.count, 0) << command;
        EXPECT_EQ(client.Held(used.id), before.at(used.id) - used.count) << command;
    }
    const GetUserInfoResData state = client.State();
    // The two of item 1102 at the start and the 2001 made from the stock are both used up.
    EXPECT_TRUE(state.inventoryData.empty());
    EXPECT_EQ(state.stageDataGroup.at(0).level, 2);
    EXPECT_EQ(state.userData.inventory_level, 2);
    // The groups are read by position from zero, so at(2) is artifact 30003, the one upgraded
    // above.
    EXPECT_EQ(state.artifactDataGroup.at(2).level, 2);
    EXPECT_EQ(state.artifactSlotDataGroup.at(5).slot_locked, 0);
    // Time is running towards the next unit of energy although no run was started: the player is
    // below the capacity now.
    EXPECT_GT(Asset(client, Energy).remainingTimestamp, 0);
}

TEST_F(Rules, TheSaleBonusCountsAndATicketOpensABoxBeforeCrystalsDo)
{
    // Both players sell two of the same item, so a difference in the price comes from their
    // progress alone.
    WireClient plain = Player("midgame", R"({"abilityLevel":1})");
    WireClient veteran = Player("endgame", R"({"holdings":{"201":500,"302":1}})");
    const std::string sale = R"({"itemId":1102,"itemUid":1102,"itemCount":2})";
    const int paid = FromJson<int>(veteran.Do("SellItem", sale)["addedAssetData"]["count"]);
    EXPECT_GT(paid, plain.Do("SellItem", sale)["addedAssetData"]["count"].AsInteger());

    // The player has one ticket (302) and 500 crystals. The first draw takes the ticket, and the
    // second finds none left and falls back to crystals (201).
    for (const int currency : {302, 201})
        EXPECT_EQ(veteran.Do("TryGamble", R"({"productId":1011})")["usedCurrencyType"], Json(currency));
}

TEST_F(Rules, ARunTakesTheArtifactsOfItsSetThatWorkThere)
{
    // A zero is an empty slot. Slots 0 to 2 serve the stages and those from 3 on the tomb, so
    // 30001 may sit in slot 0 and in slot 3 at once.
    WireClient client = Player("midgame", R"({"openSlots":3,"equipped":[30001,0,0,30001,30009]})");
    // Within one set an artifact fits only once: 30001 is still in slot 0, so it has to be taken
    // out there before it can go into slot 1.
    EXPECT_EQ(client.Code("EquipArtifact", R"({"artifactId":30001,"slotIndex":1})"), 501);
    client.Do("UnequipArtifact", R"({"slotIndex":0})");
    client.Do("EquipArtifact", R"({"artifactId":30001,"slotIndex":1})");
    client.Do("SelectTombLevel", R"({"tombLevel":101})");
    const auto slotsTaken = [&](const char* command, const char* request) {
        std::vector<int> slots;
        for (const auto& artifact :
             FromJson<std::vector<IngameArtifactNetData>>(client.Do(command, request)["equippedArtifactGroup"]))
            slots.push_back(artifact.slot_index);
        return slots;
    };
    EXPECT_EQ(slotsTaken("StartGame", R"({"stageId":20001})"), std::vector{1});
    // Slot 4 holds 30009, which is left out because it has no effect in the tomb.
    EXPECT_EQ(slotsTaken("StartTombGame", R"({"tombId":40001,"assetType":105})"), std::vector{3});
}

TEST_F(Rules, ANicknameIsWellFormedAndUnique)
{
    // Needed only so that its nickname is taken. The spelling midWAY below then gets 414 for a
    // name in use, which shows that case makes no difference.
    Player("midgame");
    WireClient client = NewPlayer();
    // Length is counted in characters, not in bytes: the accepted name has ten Korean syllables
    // and Z9, which makes 12 characters but 32 bytes in UTF-8, while thirteenchars with its 13 is
    // too long. One syllable is too short although it takes three bytes. Another is well formed,
    // but by then the player has a name, hence 501.
    const std::pair<const char*, int> cases[] = {
        {"", 415},
        {"a", 415},
        {"가", 415},
        {"thirteenchars", 415},
        {"two words", 415},
        {"x');--", 415},
        {"ㄱㄴ", 415},
        {"midWAY", 414},
        {"GameMaster7", 415},
        {"나는운영자", 415},
        {"가나다라마바사아자차Z9", 200},
        {"Another", 501},
    };
    for (const auto& [nickname, code] : cases)
        EXPECT_EQ(client.Code("RegisterNickname", Json::Object({{"nickname", nickname}}).Dump()), code) << nickname;
    EXPECT_EQ(client.State().userData.nickname, "가나다라마바사아자차Z9");
}

TEST_F(Rules, EnergyComesBackByTheClockUpToTheCapacity)
{
    WireClient client = NewPlayer();
    const AssetNetData full = Asset(client, Energy);
    EXPECT_EQ(full.remainingTimestamp, 0);
    // Time that passes while the energy is full must not be saved up for later.
    clock->Advance(1000);
    for (int run = 0; run < 3; ++run)
        client.Do("StartGame", R"({"stageId":20001})");
    const AssetNetData spent = Asset(client, Energy);
    // The clock has not moved since the first run, so the time left is a whole period.
    const auto period = static_cast<double>(spent.remainingTimestamp);

    clock->Advance(period - 0.25);
    // A quarter of a second is left and is reported as 1, so the remaining time is rounded up and
    // does not read 0 before the unit has come.
    EXPECT_EQ(ToJson(Asset(client, Energy)), ToJson(AssetNetData{Energy, spent.count, 1}));
    clock->Advance(period + 10.25);
    // The two waits add up to two periods and ten seconds: period - 0.25 + period + 10.25. That
    // gives two units, with ten seconds of the third period gone.
    EXPECT_EQ(ToJson(Asset(client, Energy)),
              ToJson(AssetNetData{Energy, spent.count + 2, spent.remainingTimestamp - 10}));
    clock->Advance(period * 50);
    // After fifty more periods the energy stops at its capacity and the remaining time is 0 again.
    EXPECT_EQ(ToJson(Asset(client, Energy)), ToJson(full));
}

TEST_F(Rules, EachFreeDrawWaitsOutItsTimeAsTheClientCountsIt)
{
    WireClient client = Player("midgame");
    for (const auto& [product, type] : {std::pair{R"({"productId":1010})", 1}, {R"({"productId":1011})", 2}}) {
        const auto used = FromJson<FreeGambleNetData>(client.Do("TryFreeGamble", product)["usedFreeGambleData"]);
        // The groups are listed by type, which starts at 1, hence the step down by one.
        EXPECT_EQ(ToJson(client.State().freeGambleDataGroup.at(type - 1)), ToJson(used));
        EXPECT_EQ(used.type, type);
        clock->Advance(used.remaining_timestamp - 10);
        EXPECT_EQ(client.Code("TryFreeGamble", product), 404);
        // Of the ten seconds left, 0.9 remain after this, which the client already shows as zero,
        // so the draw has to be granted.
        clock->Advance(9.1); // the client cuts the fraction off its clock
        EXPECT_EQ(client.Code("TryFreeGamble", product), 200);
        // The draw granted a little early starts a full wait of its own.
        EXPECT_EQ(client.Code("TryFreeGamble", product), 404);
    }
}

TEST_F(Rules, AWinPaysOnceAndAFullInventoryGetsGoldAlone)
{
    WireClient roomy = Player("endgame");
    const int gold = roomy.Held(Gold);
    const Json won = roomy.Win(20002);
    EXPECT_EQ(won["reward"].AsArray().size(), 3U);
    EXPECT_GT(won["bonusRewardGold"].AsInteger(), 0);
    // The win has used up the run, so reporting it again finds none.
    EXPECT_EQ(roomy.Code("EndGame", R"({"stageId":20002,"result":1})"), 501);
    // A lost run may be reported without having been started, since it pays nothing.
    EXPECT_EQ(roomy.Code("EndGame", R"({"stageId":40001,"result":0})"), 200);
    // The total is that of a single win, so neither of the two reports after it paid.
    EXPECT_EQ(roomy.Held(Gold), gold + won["rewardGold"].AsInteger() + won["bonusRewardGold"].AsInteger());

    WireClient full = Player("midgame", R"({"inventoryLevel":1})");
    // At the lowest inventory level the preset's stock leaves no room, so the win adds its gold
    // and no stack changes.
    const Json stacks = full.Do("GetUserInfo")["inventoryData"];
    EXPECT_GT(full.Win(20002)["rewardGold"].AsInteger(), 0);
    EXPECT_EQ(full.Do("GetUserInfo")["inventoryData"], stacks);
}

TEST_F(Rules, TheMainQuestCountsFromItsStartAndPaysTheKey)
{
    WireClient locked = Player("midgame", R"({"clearedDungeons":1,"mainQuestOrder":8})");
    EXPECT_EQ(locked.Code("StartGame", R"({"stageId":20006})"), 421);
    // Clearing this quest is what opens stage 20006, which was refused with 421 just before.
    locked.Do("ClearMainQuest", R"({"mainQuestId":8})");
    locked.Win(20006);
    // Stages are listed from 20001, so at(5) is 20006. The win counts because the next quest had
    // already begun.
    EXPECT_EQ(locked.State().stageCountDataGroup.at(5).quest_stage_clear_count, 1);

    // The preset's nickname is already taken by the first player, and nicknames are unique, so
    // this one needs its own.
    WireClient client = Player("midgame", R"({"nickname":"Other","mainQuestOrder":9,"goods":1})");
    // This win comes before quest 10 begins and must not count for it. Quest 10 asks for three
    // wins and is refused at none, one and two; had the early win counted, the loop's last refusal
    // would have been a success.
    client.Win(20001);
    client.Do("ClearMainQuest", R"({"mainQuestId":9})");
    EXPECT_EQ(client.Held(3001), 0);
    for (int wins = 0; wins < 3; ++wins) {
        EXPECT_EQ(client.Code("ClearMainQuest", R"({"mainQuestId":10})"), 501);
        client.Win(20001);
    }
    client.Do("ClearMainQuest", R"({"mainQuestId":10})");
    EXPECT_EQ(client.Do("GetMainQuest")["mainQuestData"]["quest_id"], Json(11));
}

TEST_F(Rules, SubQuestsFillTheirSlotsPayHeartsAndWaitAfterAGiveUp)
{
    WireClient client = Player("midgame", R"({"materials":30,"goods":10})");
    std::vector<Json> quests;
    // Asks for quests until one is refused, which happens when the slots are full.
    for (Json answer; (answer = client.Send("GetSubQuest", R"({"type":1})"))["result"]["code"] == Json(200);)
        quests.push_back(answer["returnData"]);
    ASSERT_EQ(quests.size(), 3U);
    // Builds a request that names the quest by uid and id and adds one field, which differs from
    // command to command.
    const auto naming = [](const Json& quest, const char* key, Json value) {
        return Json::Object({{"subQuestUid", quest["subQuestData"]["uid"]},
                             {"subQuestId", quest["subQuestData"]["quest_id"]},
                             {key, value}})
            .Dump();
    };

    const Json::Array& steps = quests[0]["subQuestMemberDataGroup"].AsArray();
    // Steps have to be cleared in order, so the last one is refused while those before it are
    // open.
    EXPECT_EQ(client.Code("ClearSubQuest", naming(quests[0], "subQuestMemberId", steps.back()["id"])), 501);
    EXPECT_EQ(client.Code("GetSubQuest", naming(quests[0], "type", 2)), 501);
    Json last;
    for (const Json& step : steps)
        last = client.Do("ClearSubQuest", naming(quests[0], "subQuestMemberId", step["id"]));
    EXPECT_EQ(last["isAllSubQuestClear"], Json(1));
    EXPECT_EQ(last["rewardGroup"].AsArray().back()["type"], Json(Heart));
    // A quest cleared to the end makes room for the next at once, unlike one given up, which has
    // to wait.
    client.Do("GetSubQuest", naming(quests[0], "type", 2));

    client.Do("CancelSubQuest", naming(quests[1], "type", 0));
    EXPECT_EQ(client.Code("GetSubQuest", naming(quests[1], "type", 2)), 501);
    clock->Advance(Day / 2);
    client.Do("GetSubQuest", naming(quests[1], "type", 2));

    // A set drops duplicates, so three entries mean that the three slots hold three different
    // quests.
    std::set<int> groups;
    for (const SubQuestNetData& quest : client.State().subQuestDataGroup)
        groups.insert(quest.quest_id);
    EXPECT_EQ(groups.size(), 3U);
}

TEST_F(Rules, TheTombIsClimbedInOrderAndResetsWeekly)
{
    WireClient client = Player("midgame");
    client.Do("SelectTombLevel", R"({"tombLevel":101})");
    EXPECT_EQ(client.Code("StartTombGame", R"({"tombId":40002,"assetType":105})"), 421);
    client.Do("StartTombGame", R"({"tombId":40001,"assetType":105})");
    // Thirty seconds into the wait for the ticket just spent, a start paid with crystals must
    // leave that wait as it is and still report it.
    clock->Advance(30);
    const Json byCrystal = client.Do("StartTombGame", R"({"tombId":40001,"assetType":201})")["remainingAssetData"];
    EXPECT_EQ(byCrystal["remainingTimestamp"].AsInteger(), Asset(client, Ticket).remainingTimestamp);

    // Each of the twelve floors pays a first reward, and winning the last one opens level 102.
    for (int floor = 40001; floor <= 40012; ++floor)
        EXPECT_FALSE(WinFloor(client, floor)["firstClearAssetData"].IsNull());
    const Json again = WinFloor(client, 40001);
    EXPECT_TRUE(again["firstClearAssetData"].IsNull());
    EXPECT_EQ(ToJson(client.State().tombData), ToJson(TombNetData{101, 102, 40012, 1}));

    // The week ends during a run, which still counts.
    for (double left = again["remainingTombResetTimestamp"].AsNumber(); left > 0; left -= Day) {
        // A session ends a day after its last command, so the wait for the reset goes in steps of
        // a day at most, with a command at each. The run begun in the last step is the one the
        // reset falls into.
        client.Do("StartTombGame", R"({"tombId":40001,"assetType":105})");
        clock->Advance(std::min(left, Day));
    }
    client.Do("EndTombGame", R"({"tombId":40001,"result":1})");
    EXPECT_EQ(client.Code("StartTombGame", R"({"tombId":40001,"assetType":105})"), 501);
    // The reset clears the selected level and the floor, but level 102 stays open.
    EXPECT_EQ(client.Do("EnterTomb", "null")["currentTombData"], ToJson(TombNetData{0, 102, 0, 0}));
    // Level 101 ended at floor 40012, so level 102 begins at 40013, not yet cleared.
    EXPECT_EQ(client.Do("SelectTombLevel", R"({"tombLevel":102})")["selectedTombData"],
              ToJson(TombNetData{102, 102, 40013, 0}));
}

TEST_F(Rules, EachDayMailsOneRewardAndMailIsTakenOnceOrExpires)
{
    WireClient client = NewPlayer();
    // The eighth day is day 1 again, since the rewards go round in sevens.
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        const auto reward = client.State().receivedDailyEventData;
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->day_number, day);
        // One second before the next reward is due there is none; the second added at the end of
        // the loop brings it.
        clock->Advance(reward->remainingTimestamp - 1);
        EXPECT_FALSE(client.State().receivedDailyEventData);
        clock->Advance(1);
    }
    const std::vector<PostNetData> mail = client.State().postDataGroup;
    // Eight rewards were mailed, and by now one of them has expired.
    EXPECT_EQ(std::ranges::count(mail, 90212, &PostNetData::message_type), 7);
    // The state has already reported this mail, so none of it counts as new.
    EXPECT_EQ(client.Do("RefreshPost")["newPostItemGroup"], Json(Json::Array()));

    const int held = client.Held(mail[0].item_id);
    const std::string first = Json::Object({{"uid", mail[0].uid}, {"itemId", mail[0].item_id}}).Dump();
    client.Do("TransferPostItem", first);
    EXPECT_EQ(client.Code("TransferPostItem", first), 302);
    EXPECT_EQ(client.Held(mail[0].item_id), held + mail[0].item_count);
    // All but the one taken by itself above, which must not be paid again.
    EXPECT_EQ(client.Do("TransferAllPostItem")["addedAssetDataGroup"].AsArray().size(), mail.size() - 1);
    EXPECT_TRUE(client.State().postDataGroup.empty());
}

constexpr int FirstStage = 20001;

// The real tables, but with no item named for the first stage's first hero level.
standin::GameTables TablesWithAHeartsOnlyLevel()
{
    const ClientSettings settings = ClientSettings::Load();
    const SealKey key(Files::Read(settings.certificate).value(), settings.salt);
    const std::filesystem::path content = Files::ResourceFolder() / "content";
    standin::GameTables tables(content, key);

    // Counted from zero, so this is the eleventh column.
    constexpr std::size_t FirstLevelItem = 10; // the column iToLvUpItem1
    // Has to outlive the loop, because the rows and cells are views into this text.
    const std::string stages = key.OpenFile(Files::Read(content / "tb_stageinfo.bytes").value()).value();
    std::vector<std::string> rows;
    for (const std::string_view row : Split(stages, "\n")) {
        std::vector<std::string_view> cells = Split(row, ",");
        // Rows that do not start with the stage's number, a heading included, are put together
        // again unchanged.
        if (cells.front() == std::to_string(FirstStage))
            cells.at(FirstLevelItem) = "";
        rows.push_back(fmt::to_string(fmt::join(cells, ",")));
    }
    tables.stages = decltype(tables.stages)::Parse(fmt::to_string(fmt::join(rows, "\n")));
    return tables;
}

TEST(StageRules, AHeroLevelThatNamesNoItemCostsItsHeartsAlone)
{
    const standin::GameTables tables = TablesWithAHeartsOnlyLevel();
    // The test rests on this: an empty cell has to be read as item 0.
    ASSERT_EQ(tables.stages.GetInfo(FirstStage)->iToLvUpItem1, 0);
    // The player gets exactly the price in hearts, so any charge but the right one leaves
    // something other than zero.
    const int hearts = tables.stages.GetInfo(FirstStage)->iToLvUpPoint1;
    standin::Realm realm(":memory:", tables, std::make_shared<SteppedClock>(), 1);
    constexpr std::int64_t Vid = 1;
    const standin::PlayerDescription description{.clearedStages = 1, .holdings = {{{Heart, hearts}}}};
    realm.WithPlayer(Vid, [&](standin::Turn& turn) { description.ApplyTo(turn); });

    standin::Player before;
    UpgradeStageResData answer;
    realm.WithPlayer(Vid, [&](standin::Turn& turn) {
        before = turn.player;
        answer = standin::UpgradeStage(turn, {.stageId = FirstStage});
    });
    EXPECT_EQ(ToJson(answer.usedItem), ToJson(InventoryNetData{}));
    EXPECT_EQ(ToJson(answer.usedAssetData), ToJson(UsedAssetNetData{Heart, hearts}));
    EXPECT_EQ(answer.stageData.level, 2);

    // Reads the player in a turn of its own, which shows that the upgrade was kept. Comparing all
    // holdings shows that nothing but the hearts was taken.
    realm.WithPlayer(Vid, [&](standin::Turn& turn) {
        standin::ById<int> left = before.holdings;
        left[Heart] = 0;
        EXPECT_EQ(turn.player.holdings, left);
        EXPECT_EQ(turn.player.stages.at(FirstStage).heroLevel, 2);
    });
}

} // namespace
