#pragma once

#include "engine/data/Fields.h"
#include "standin/server/rules/ById.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Everything that the server knows of one player. It is a plain value: a command loads it, changes it, and saves it
// whole in the command's transaction.
namespace standin {

// A point in time, or a length of time, in milliseconds. Points count from 1970.
using Millis = std::int64_t;
constexpr Millis Second = 1000;
constexpr Millis Day = Second * 60 * 60 * 24;

// The currencies that the rules name.
namespace item {
constexpr int Gold = 101;
constexpr int Heart = 102;
constexpr int Energy = 103;
constexpr int TombTicket = 105;
constexpr int Crystal = 201;
constexpr int GiftBoxTicket = 301;
constexpr int ArtifactTicket = 302;
// The right to a free artifact box. It refills like a currency, but the client knows it only as a timer.
constexpr int FreeArtifactBox = -1;
} // namespace item

struct Goods {
    int id = 0;
    int count = 0;
    FIELDS(id, count)
};

struct OwnedArtifact {
    int level = 1;
    int pieces = 0;
    FIELDS(level, pieces)
};

struct StageProgress {
    int heroLevel = 1;
    int clears = 0;
    bool hasKey = false;
    FIELDS(heroLevel, clears, hasKey)
};

struct TombProgress {
    static constexpr int Easiest = 101;

    std::int64_t week = 0; // that `difficulty` and `clearedId` belong to
    int difficulty = 0;    // 0 until one is chosen
    int clearedId = 0;     // the highest floor cleared this week
    int hardestOpen = Easiest;
    int bestFloorNumber = 0; // of all weeks
    FIELDS(week, difficulty, clearedId, hardestOpen, bestFloorNumber)
};

// A run that was paid for and has not ended.
struct StartedRun {
    int id = 0;
    bool inTomb = false;
    bool isFirstClear = false; // of a tomb floor, as it stood at the start: the week may end during the run
    FIELDS(id, inTomb, isFirstClear)
};

// The current main quest, and what the player has done since it began.
struct MainQuestProgress {
    int order = 1;
    ById<int> stageClears;
    int hpLevelUps = 0;
    int speedLevelUps = 0;
    FIELDS(order, stageClears, hpLevelUps, speedLevelUps)
};

struct SubQuestReward {
    int uid = 0;
    Goods goods;
    FIELDS(uid, goods)
};

struct SubQuestStep {
    int memberId = 0;
    bool done = false;
    std::vector<SubQuestReward> rewards;
    FIELDS(memberId, done, rewards)
};

enum class SubQuestState { Active = 1, Completed = 2, GivenUp = 3 };

struct SubQuest {
    int uid = 0;
    int groupId = 0;
    SubQuestState state = SubQuestState::Active;
    Millis stateSince = 0;
    std::vector<SubQuestStep> steps;
    FIELDS(uid, groupId, state, stateSince, steps)
};

struct Mail {
    int uid = 0;
    Goods goods;
    int kind = 0;
    Millis sent = 0;
    Millis expires = 0;
    bool listed = false; // the client has been told of it
    FIELDS(uid, goods, kind, sent, expires, listed)
};

struct Player {
    static constexpr int SlotsInASet = 3;
    static constexpr int Slots = 2 * SlotsInASet;

    std::string nickname;
    int hpLevel = 1;
    int speedLevel = 1;
    int saleBonusLevel = 1;
    int energyLevel = 1;
    int inventoryLevel = 1;

    ById<int> holdings;       // currencies and items: one stack for each id
    ById<Millis> nextRefills; // of the holdings that refill and are not full

    ById<OwnedArtifact> artifacts;
    std::array<bool, SlotsInASet> openSlots{};
    std::array<int, Slots> equipped{}; // the stage set, then the tomb set; 0 for an empty slot

    ById<StageProgress> stages;
    TombProgress tomb;
    std::optional<StartedRun> run;

    MainQuestProgress mainQuest;
    std::vector<SubQuest> subQuests;

    std::vector<Mail> mail;
    std::int64_t lastRewardedDay = -1; // counted from 1970
    int dailyRewardNumber = 0;

    int lastUid = 0; // of mail, sub quests and their rewards

    FIELDS(nickname, hpLevel, speedLevel, saleBonusLevel, energyLevel, inventoryLevel, holdings, nextRefills, artifacts,
           openSlots, equipped, stages, tomb, run, mainQuest, subQuests, mail, lastRewardedDay, dailyRewardNumber,
           lastUid)

    int NewUid() { return ++lastUid; }
};

} // namespace standin
