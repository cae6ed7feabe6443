/*
 * Sets up new players, brings returning ones up to date, raises the merchant's abilities,
 * registers the nickname and gathers the full state for a login. CatchUp has to run before a
 * command's own work, so that the commands see refills, the tomb's reset and expired mail already
 * dealt with. GetUserInfo mostly collects records that the other rules build, but it also changes
 * the player: it may open a slot, sends the daily reward and marks mail as listed.
 */
#include "standin/server/rules/MerchantRules.h"

#include "engine/core/Strings.h"
#include "standin/server/rules/ArtifactRules.h"
#include "standin/server/rules/Holdings.h"
#include "standin/server/rules/MailRules.h"
#include "standin/server/rules/MainQuestRules.h"
#include "standin/server/rules/ShopRules.h"
#include "standin/server/rules/StageRules.h"
#include "standin/server/rules/SubQuestRules.h"
#include "standin/server/rules/TombRules.h"

#include <algorithm>

namespace standin {

using enum NetErrorCode;

namespace {

using LevelRow = MV::Table::CharLevelTableInfo;

// Ties an ability to its level in the player, its cost column in the level table and the main
// quest counter that its upgrades raise. The counter is null for abilities that no main quest
// counts, so test it before use.
struct Ability {
    int Player::*level;
    int LevelRow::*cost;
    int MainQuestProgress::*questCounter;
};

// In the order of their numbers on the wire, from 1.
constexpr Ability Abilities[] = {
    {&Player::hpLevel, &LevelRow::hpLvUpAmt, &MainQuestProgress::hpLevelUps},
    {&Player::speedLevel, &LevelRow::spdLvUpAmt, &MainQuestProgress::speedLevelUps},
    {&Player::saleBonusLevel, &LevelRow::saleBonusLvUpAmt, nullptr},
    {&Player::energyLevel, &LevelRow::potionLvUpAmt, nullptr},
};

// Lengths are in decoded characters, not bytes: twelve Hangul syllables take 36 bytes in UTF-8 and
// still fit.
constexpr std::size_t ShortestNickname = 2;
constexpr std::size_t LongestNickname = 12;

bool IsNicknameCharacter(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xAC00 && c <= 0xD7AF); // Hangul syllables
}

// In any case: the words are in lower case, and Hangul has none.
bool HoldsBannedWord(const GameTables& tables, std::string_view nickname)
{
    // Only this copy is lowered; the nickname is stored as the player typed it. A banned word
    // counts wherever it stands, even inside a longer word.
    const std::string lowered = ToLower(nickname);
    return std::ranges::any_of(tables.bannedWords,
                               [&](const std::string& word) { return lowered.find(word) != std::string::npos; });
}

} // namespace

void StartPlayer(Turn& turn)
{
    const auto& constants = turn.tables.Constants();
    Grant(turn, {item::Gold, constants.initialUserGold});
    Grant(turn, {item::Heart, constants.initialUserHeart});
    Grant(turn, {item::Crystal, constants.initialUserCrystal});
    // The refilling holdings start full, so they are filled here and not granted from the
    // constants as the others are.
    FillRefills(turn);
    SendWelcomeMail(turn);
}

void CatchUp(Turn& turn)
{
    Refill(turn);
    ResetTombIfDue(turn);
    DropExpiredMail(turn);
}

UpgradeMerchantResData UpgradeMerchant(Turn& turn, const UpgradeMerchantReqData& request)
{
    // The number comes from the client and becomes an index just below, so it must be checked
    // first. Type 1 is element 0, the hit points' level.
    Require(request.type >= 1 && request.type <= std::ssize(Abilities), INVALID_DATA, "no such ability");
    const Ability& ability = Abilities[request.type - 1];
    // A reference into the player, so the increment below is the upgrade itself. The cost is read
    // from the row of the level held now, and a cost of 0 marks the last level.
    int& level = turn.player.*ability.level;
    const int cost = Row(turn.tables.merchantLevels, level).*ability.cost;
    Require(cost != 0, ALREADY_MAX_LEVEL, "the ability is at its highest");

    Pay(turn, {item::Gold, cost});
    ++level;
    // Lets a main quest that asks for upgrades made since it began see this one.
    if (ability.questCounter)
        ++(turn.player.mainQuest.*ability.questCounter);
    Refill(turn); // a larger energy store starts to fill now
    return {
        .merchantAbilityType = request.type, .abilityLevel = level, .usedAssetData = {.id = item::Gold, .count = cost}};
}

RegisterNicknameResData RegisterNickname(Turn& turn, const RegisterNicknameReqData& request)
{
    const std::u32string characters = DecodeUtf8(request.nickname);
    Require(characters.size() >= ShortestNickname && characters.size() <= LongestNickname &&
                std::ranges::all_of(characters, IsNicknameCharacter),
            NICKNAME_CONDITION, "a nickname is 2 to 12 letters, digits or Hangul syllables");
    Require(!HoldsBannedWord(turn.tables, request.nickname), NICKNAME_CONDITION, "the nickname holds a banned word");
    // A nickname is given once; nothing here replaces one that is set.
    Require(turn.player.nickname.empty(), NOT_ENOUGH_CONDITION, "the player already has a nickname");
    turn.player.nickname = request.nickname;
    return {request.nickname};
}

GetUserInfoResData GetUserInfo(Turn& turn, const std::optional<GetUserInfoReqData>&)
{
    // The client opens it with a command of its own after the clear, which a player who quit just then never sent.
    if (HasEarnedFirstSlot(turn))
        turn.player.openSlots[0] = true;

    // Filled after the slot above is opened, so that the slot records already show it.
    GetUserInfoResData answer;
    answer.userData = UserRecord(turn.player);
    answer.assetData = AssetRecords(turn);
    answer.inventoryData = StackRecords(turn);
    answer.freeGambleDataGroup = FreeDrawRecords(turn);
    answer.artifactDataGroup = ArtifactRecords(turn.player);
    answer.artifactSlotDataGroup = SlotRecords(turn.player);
    answer.stageDataGroup = StageRecords(turn);
    answer.stageCountDataGroup = StageCountRecords(turn);

    answer.tombData = TombRecord(turn);
    answer.commonData = CommonNetData{SecondsToTombReset(turn)};
    answer.remainingResetTimestamp = {.tomb_timestamp = SecondsToTombReset(turn),
                                      .ticket_timestamp = SecondsToRefill(turn, item::TombTicket)};

    // Asks the command itself, so a login and a separate request describe the quest alike, the
    // finished line included.
    GetMainQuestResData mainQuest = GetMainQuest(turn, {});
    answer.mainQuestData = mainQuest.mainQuestData;
    answer.mainQuestRewardDataGroup = std::move(mainQuest.mainQuestRewardDataGroup);
    for (const SubQuest& quest : turn.player.subQuests) {
        answer.subQuestDataGroup.push_back(SubQuestRecord(quest));
        // Steps and rewards of all sub quests go into two shared lists, to which each quest
        // appends its own.
        AppendStepRecords(quest, answer.subQuestMemberDataGroup, answer.subQuestRewardDataGroup);
    }

    // Must come before the mail is listed: the reward is sent as mail, and in this order the list
    // below already contains it.
    answer.receivedDailyEventData = GrantDailyReward(turn);
    // Lists mail announced in earlier sessions too, since a client that logs in starts with an
    // empty mailbox.
    answer.postDataGroup = ListAllMail(turn);
    return answer;
}

UserNetData UserRecord(const Player& player)
{
    return {
        .nickname = player.nickname,
        .inventory_level = player.inventoryLevel,
        .hp_level = player.hpLevel,
        .speed_level = player.speedLevel,
        .sale_bonus_level = player.saleBonusLevel,
        .potion_storage_level = player.energyLevel,
        .artifact_equipment_state = std::ranges::any_of(player.equipped, [](int id) { return id != 0; }),
        .quest_hp_level_up = player.mainQuest.hpLevelUps,
        .quest_speed_level_up = player.mainQuest.speedLevelUps,
    };
}

} // namespace standin
