/*
 * Decides which stages a player may enter, and takes a run from its start to its reward. StartGame
 * charges the energy and leaves a StartedRun in the player; EndRun takes it out again, for tomb
 * runs as well, and EndGame pays for a win. Clearing a stage opens the next one in table order,
 * and the hero level that UpgradeStage raises sets how many items a win gives. Other rules ask
 * here which stages are cleared to decide what else is open.
 */
#include "standin/server/rules/StageRules.h"

#include "standin/server/rules/ArtifactRules.h"
#include "standin/server/rules/Holdings.h"

#include <algorithm>

namespace standin {

using enum NetErrorCode;

namespace {

using Stage = MV::Table::StageInfoTableInfo;

bool IsCleared(const Player& player, const Stage& stage)
{
    return ProgressOn(player, stage.idNum).clears > 0;
}

// The first stage, and each one that follows a cleared stage.
std::vector<const Stage*> ReachedStages(const Turn& turn)
{
    std::vector<const Stage*> reached;
    bool previousCleared = true;
    for (const Stage& stage : turn.tables.stages.ToList()) {
        if (previousCleared)
            reached.push_back(&stage);
        // Only the stage directly before counts. With the first two of four stages cleared, the
        // first three are reached.
        previousCleared = IsCleared(turn.player, stage);
    }
    return reached;
}

// A reached stage can still be locked: its row asks for a key that the player lacks. StartGame
// checks both conditions.
StageNetData StageRecord(const Player& player, const Stage& stage)
{
    const StageProgress progress = ProgressOn(player, stage.idNum);
    return {.id = stage.idNum, .level = progress.heroLevel, .locked = stage.isLock && !progress.hasKey};
}

// One unit of an item for each level of the hero.
std::vector<int> RewardItemIds(const Stage& stage, int heroLevel)
{
    // At level 2 the first two of the three items remain. The level must stay from 1 to 3, because
    // a longer list would be filled up with id 0; UpgradeStage stops at HighestHeroLevel for that
    // reason too.
    std::vector ids{stage.iRewItemType1, stage.iRewItemType2, stage.iRewItemType3};
    ids.resize(heroLevel);
    return ids;
}

ClearReward GrantOne(Turn& turn, int itemId)
{
    Grant(turn, {itemId, 1});
    return {.item_uid = itemId, .item_id = itemId, .item_count = 1};
}

} // namespace

StartGameResData StartGame(Turn& turn, const StartGameReqData& request)
{
    Player& player = turn.player;
    const Stage& stage = Row(turn.tables.stages, request.stageId);
    // Compares addresses, which works because both sides point at rows of the same table.
    Require(std::ranges::count(ReachedStages(turn), &stage) != 0, LOCK_UP, "the stage is not reached yet");
    Require(!StageRecord(player, stage).locked, LOCK_UP, "the stage needs its key");

    // The energy is spent at the start, and EndGame gives none back after a loss.
    Pay(turn, {item::Energy, stage.iEnergy});
    // Replaces a run that was never ended, which can then no longer be won.
    player.run = StartedRun{.id = stage.idNum};
    return {
        .hp = Row(turn.tables.merchantLevels, player.hpLevel).hp,
        .speed = Row(turn.tables.merchantLevels, player.speedLevel).spd,
        .equippedArtifactGroup = RunArtifactRecords(turn, ArtifactSet::Stage),
        .remainingPotionData = AssetRecord(turn, item::Energy),
    };
}

EndGameResData EndGame(Turn& turn, const EndGameReqData& request)
{
    Player& player = turn.player;
    const std::optional<StartedRun> run = EndRun(player, request.stageId, false, request.result);
    if (!run)
        return {};

    const Stage& stage = Row(turn.tables.stages, run->id);
    // The first win creates the entry; ProgressOn only reads and leaves the map as it is.
    StageProgress& progress = player.stages[stage.idNum];
    ++progress.clears;
    // Kept apart from the total above; StageCountRecords sends both numbers.
    ++player.mainQuest.stageClears[stage.idNum];

    EndGameResData answer;
    answer.clearedStageId = stage.idNum;
    answer.rewardGold = stage.clearRewardGold;
    // The strength is a percentage and the fraction is cut off: 255 gold at 10 percent gives 25
    // more.
    answer.bonusRewardGold = static_cast<int>(static_cast<double>(stage.clearRewardGold) *
                                              EquippedStrength(turn, ArtifactEffect::BonusGold) / 100);
    Grant(turn, {item::Gold, answer.rewardGold + answer.bonusRewardGold});
    // With a full inventory the win still counts and its gold is paid, but no item is given. This
    // is asked once, before the first item, and not between items.
    if (IsInventoryFull(turn))
        return answer;

    const std::vector<int> itemIds = RewardItemIds(stage, progress.heroLevel);
    // Each item of the hero's level is equally likely, and the bonus comes on top of the usual
    // items. The list must not be empty, since the picked pointer is used unchecked.
    if (turn.dice.Succeeds(EquippedStrength(turn, ArtifactEffect::BonusItemChance)))
        answer.bonusRewardItem = GrantOne(turn, *turn.dice.Pick(itemIds, [](int) { return 1; }));
    for (const int itemId : itemIds)
        answer.reward.push_back(GrantOne(turn, itemId));
    return answer;
}

UpgradeStageResData UpgradeStage(Turn& turn, const UpgradeStageReqData& request)
{
    const Stage& stage = Row(turn.tables.stages, request.stageId);
    // Also makes sure that the progress entry exists before the lookup below, which would
    // otherwise create one.
    Require(IsCleared(turn.player, stage), LOCK_UP, "the stage's hero has not been met");
    int& level = turn.player.stages[stage.idNum].heroLevel;
    Require(level < HighestHeroLevel, ALREADY_MAX_LEVEL, "the hero is at the highest level");

    // A level whose row names no item costs hearts alone, and the answer then spends no item.
    const Goods gift{level == 1 ? stage.iToLvUpItem1 : stage.iToLvUpItem2, 1};
    const bool needsGift = gift.id != 0;
    // The first pair of columns pays for the step from level 1 to 2, the second for the step from
    // 2 to 3.
    const int hearts = level == 1 ? stage.iToLvUpPoint1 : stage.iToLvUpPoint2;
    if (needsGift)
        Pay(turn, gift);
    Pay(turn, {item::Heart, hearts});
    // Raised before the answer is built, so that the stage record carries the new level.
    ++level;
    return {.usedItem = needsGift ? StackRecord(gift) : InventoryNetData{},
            .stageData = StageRecord(turn.player, stage),
            .usedAssetData = {item::Heart, hearts}};
}

// Gives a copy, with default values for a stage that has no entry yet.
StageProgress ProgressOn(const Player& player, int stageId)
{
    const auto progress = player.stages.find(stageId);
    return progress == player.stages.end() ? StageProgress{} : progress->second;
}

bool HasClearedStageWith(const Turn& turn, int Stage::*flag)
{
    return std::ranges::any_of(turn.tables.stages.ToList(),
                               [&](const Stage& stage) { return stage.*flag == 1 && IsCleared(turn.player, stage); });
}

// Takes the last cleared stage in table order, even if an earlier one is not cleared. The table
// must have at least one row, and the result alone does not tell whether the first stage is
// cleared.
int LastClearedStageId(const Turn& turn)
{
    int id = turn.tables.stages.ToList().front().idNum;
    for (const Stage& stage : turn.tables.stages.ToList()) {
        if (IsCleared(turn.player, stage))
            id = stage.idNum;
    }
    return id;
}

std::optional<StartedRun> EndRun(Player& player, int id, bool inTomb, int result)
{
    Require(result == 0 || result == 1, INVALID_DATA, "a run is won or lost");
    // The run is taken out whatever the result, so the same win cannot be claimed twice. If the
    // win is refused below, this change is dropped as well and the started run remains.
    const std::optional<StartedRun> run = std::exchange(player.run, std::nullopt);
    // A loss is always taken: leaving by the pause popup sends one for a tomb floor too, even after a death.
    if (result == 0)
        return std::nullopt;
    Require(run && run->inTomb == inTomb && run->id == id, NOT_ENOUGH_CONDITION, "that run was not started");
    return run;
}

std::vector<StageNetData> StageRecords(const Turn& turn)
{
    std::vector<StageNetData> records;
    for (const Stage* stage : ReachedStages(turn))
        records.push_back(StageRecord(turn.player, *stage));
    return records;
}

std::vector<stageCountNetData> StageCountRecords(const Turn& turn)
{
    const auto& questClears = turn.player.mainQuest.stageClears;
    std::vector<stageCountNetData> records;
    for (const Stage* stage : ReachedStages(turn)) {
        const int id = stage->idNum;
        records.push_back({.stage_id = id,
                           .stage_clear_count = ProgressOn(turn.player, id).clears,
                           .quest_stage_clear_count = questClears.contains(id) ? questClears.at(id) : 0});
    }
    return records;
}

} // namespace standin
