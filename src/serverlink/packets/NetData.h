#pragma once

#include "engine/core/Capped.h"
#include "engine/data/Fields.h"

#include <cstdint>
#include <string>

// The records that several answers share. The field names are the keys on the wire; a "remaining" value counts seconds
// from the moment of the answer.

// A stack of items.
struct InventoryNetData {
    std::int64_t item_uid = 0;
    int item_id = 0;
    int item_count = 0;
    FIELDS(item_uid, item_id, item_count)
};

// An amount of a currency, spent or gained.
struct UsedAssetNetData {
    int id = 0;
    int count = 0;
    FIELDS(id, count)
};

// A currency that may refill with time.
struct AssetNetData {
    int id = 0;
    int count = 0;
    std::int64_t remainingTimestamp = 0; // until the next refill, 0 when none is running
    FIELDS(id, count, remainingTimestamp)
};

struct ArtifactNetData {
    int id = 0;
    int level = 0;
    int count = 0; // pieces held
    FIELDS(id, level, count)
};

struct ArtifactSlotNetData {
    int artifact_id = 0; // 0 when empty
    int slot_index = 0;
    int slot_locked = 0;
    FIELDS(artifact_id, slot_index, slot_locked)
};

// An artifact taken on a run.
struct IngameArtifactNetData {
    int slot_index = 0;
    int artifactId = 0;
    int figure = 0; // the strength of its effect
    FIELDS(slot_index, artifactId, figure)
};

// A stage that the player has reached.
struct StageNetData {
    int id = 0;
    int level = 0;  // of the stage's hero
    int locked = 0; // not 0 while it needs its key
    FIELDS(id, level, locked)
};

// A stage's counters for the quests.
struct stageCountNetData {
    int stage_id = 0;
    int stage_clear_count = 0;
    int quest_level_up = 0;
    int quest_stage_clear_count = 0;
    FIELDS(stage_id, stage_clear_count, quest_level_up, quest_stage_clear_count)
};

struct TombNetData {
    int current_level = 0; // the chosen difficulty, 0 when none is
    int final_level = 0;   // the highest open difficulty
    int tomb_id = 0;       // the floor reached
    int cleared = 0;
    FIELDS(current_level, final_level, tomb_id, cleared)
};

struct MainQuestNetData {
    int quest_id = 0;
    int cleared = 0;
    FIELDS(quest_id, cleared)
};

struct MainQuestRewardNetData {
    std::int64_t uid = 0;
    int mainQuest_id = 0;
    int reward_type = 0;
    int reward_count = 0;
    FIELDS(uid, mainQuest_id, reward_type, reward_count)
};

struct SubQuestNetData {
    int uid = 0;
    int quest_id = 0;
    int state = 0;
    int state_timestamp = 0; // the server's seconds since 1970
    FIELDS(uid, quest_id, state, state_timestamp)
};

// One request of a sub quest.
struct SubQuestMemberNetData {
    int id = 0;
    int cleared = 0;
    FIELDS(id, cleared)
};

struct SubQuestRewardNetData {
    std::int64_t uid = 0;
    int subquest_member_id = 0;
    int reward_type = 0;
    int reward_count = 0;
    FIELDS(uid, subquest_member_id, reward_type, reward_count)
};

// A mail.
struct PostNetData {
    std::int64_t uid = 0;
    int item_id = 0;
    int item_count = 0;
    int message_type = 0;
    std::int64_t remaining_timestamp = 0; // until it expires
    FIELDS(uid, item_id, item_count, message_type, remaining_timestamp)
};

// The free draws of one kind.
struct FreeGambleNetData {
    int type = 0;
    int count = 0;
    int remaining_timestamp = 0; // until the next free draw
    FIELDS(type, count, remaining_timestamp)

    int curTime = 0; // the real-time clock when the answer was read; never on the wire

    // When the next free draw is due on the real-time clock, or 0 when none is awaited.
    int DesTimestamp() const { return remaining_timestamp > 0 ? CappedSum(remaining_timestamp, curTime) : 0; }
};

struct UserNetData {
    std::string nickname;
    int inventory_level = 0;
    int hp_level = 0;
    int speed_level = 0;
    int sale_bonus_level = 0;
    int potion_storage_level = 0;
    int artifact_equipment_state = 0;
    int quest_hp_level_up = 0;
    int quest_speed_level_up = 0;
    FIELDS(nickname, inventory_level, hp_level, speed_level, sale_bonus_level, potion_storage_level,
           artifact_equipment_state, quest_hp_level_up, quest_speed_level_up)
};

struct CommonNetData {
    int tomb_remaining_timestamp = 0;
    FIELDS(tomb_remaining_timestamp)
};

struct RemainingResetTimestampNetData {
    int tomb_timestamp = 0;
    int ticket_timestamp = 0;
    FIELDS(tomb_timestamp, ticket_timestamp)
};

// The daily reward just granted.
struct ReceivedDailyEventData {
    int day_number = 0;
    int remainingTimestamp = 0; // until the next one
    FIELDS(day_number, remainingTimestamp)
};

struct EquipmentNetData {
    std::int64_t heroUid = 0;
    std::int64_t weapon = 0;
    std::int64_t armor = 0;
    std::int64_t accessory = 0;
    FIELDS(heroUid, weapon, armor, accessory)
};
