/*
 * Builds a player's state from a short description: stages cleared, levels, stock, artifacts,
 * place in the main quest and mail. ApplyTo runs the steps in an order that matters, since later
 * ones read what earlier ones wrote. Most values are brought into the range that the tables allow,
 * so a description may ask for more than exists and get the highest there is.
 */
#include "standin/server/rules/PlayerDescription.h"

#include "standin/server/rules/ArtifactRules.h"
#include "standin/server/rules/Holdings.h"
#include "standin/server/rules/MailRules.h"
#include "standin/server/rules/MainQuestRules.h"
#include "standin/server/rules/StageRules.h"

#include <algorithm>

namespace standin {
namespace {

void ClearStages(Turn& turn, const PlayerDescription& description)
{
    // Stages to clear beyond the fully cleared dungeons. With 2 dungeons and 3 further stages, all
    // of dungeons 1 and 2 are cleared and then the next three. The loop stops at the first stage
    // left out, so the table must list its stages in dungeon order.
    int further = description.clearedStages;
    for (const auto& stage : turn.tables.stages.ToList()) {
        if (stage.dungeonNum > description.clearedDungeons && further-- <= 0)
            break;
        turn.player.stages[stage.idNum] = {
            .heroLevel = std::clamp(description.heroLevel, 1, HighestHeroLevel), .clears = 1, .hasKey = true};
    }
}

void RaiseLevels(Turn& turn, const PlayerDescription& description)
{
    using LevelRow = MV::Table::CharLevelTableInfo;
    // Climbs one row at a time until the wanted level or a row whose cost is 0, the ability's
    // last. If level 30 costs 0, a wish for 50 gives 30; a wish below 1 gives 1.
    const auto reach = [&](int LevelRow::*cost) {
        int level = 1;
        while (level < description.abilityLevel && Row(turn.tables.merchantLevels, level).*cost != 0)
            ++level;
        return level;
    };
    Player& player = turn.player;
    player.hpLevel = reach(&LevelRow::hpLvUpAmt);
    player.speedLevel = reach(&LevelRow::spdLvUpAmt);
    player.saleBonusLevel = reach(&LevelRow::saleBonusLvUpAmt);
    player.energyLevel = reach(&LevelRow::potionLvUpAmt);
    player.inventoryLevel = std::clamp(description.inventoryLevel, 1, turn.tables.inventoryLevels.Count());
}

void Stock(Turn& turn, const PlayerDescription& description)
{
    FillRefills(turn);
    for (const auto& row : turn.tables.items.ToList()) {
        if (row.eCategory != ItemCategoryType::Currency)
            Grant(turn,
                  {row.IDNum, row.eCategory == ItemCategoryType::Material ? description.materials : description.goods});
    }
    // Sets the count outright, replacing what was stocked above, currencies included. Writing
    // directly skips Grant, hence the clamp to the stack's limit.
    for (const auto& [id, count] : description.holdings)
        turn.player.holdings[id] = std::clamp(count, 0, Row(turn.tables.items, id).iBundle);
    // The counts just written may have emptied or filled a refilling holding, so its timer has to
    // be started or stopped again.
    Refill(turn);
}

void GiveArtifacts(Turn& turn, const PlayerDescription& description)
{
    if (description.artifactLevel > 0) {
        for (const auto& row : turn.tables.artifacts.ToList()) {
            turn.player.artifacts[row.IDNum] = {
                .level = std::min(description.artifactLevel, turn.tables.artifactLevels.Count()),
                .pieces = description.artifactPieces};
        }
    }
    std::fill_n(turn.player.openSlots.begin(), std::clamp(description.openSlots, 0, Player::SlotsInASet), true);
    // Equipping goes through the ordinary command, so the artifacts and open slots must be in
    // place first. The position in the list is the slot's index, and 0 leaves a slot empty.
    for (int slot = 0; slot < std::ssize(description.equipped); ++slot) {
        if (description.equipped[slot] != 0)
            EquipArtifact(turn, {.artifactId = description.equipped[slot], .slotIndex = slot});
    }
}

bool WaitsForAStage(const Turn& turn, const MV::Table::MainQuestTableInfo& quest)
{
    return std::ranges::any_of(quest.questRequest, [&](const auto& requirement) {
        const bool namesAStage =
            requirement.questType == QuestType::StageClear || requirement.questType == QuestType::StageClearedFirst;
        return namesAStage && ProgressOn(turn.player, requirement.requestID).clears == 0;
    });
}

// Of the rewards on the way the player keeps the stage keys.
void SkipQuests(Turn& turn, int targetOrder)
{
    while (const auto* quest = CurrentMainQuest(turn)) {
        // A target stops at the first quest whose order reaches it. With target 0 the player
        // passes every quest until one names a stage not yet cleared; other requirements do not
        // stop the skipping.
        if (targetOrder != 0 ? quest->iOrder >= targetOrder : WaitsForAStage(turn, *quest))
            break;
        for (const Goods& reward : DrawRewards(turn, quest->questReward)) {
            // A stage's key has the stage's own id, so a reward found in the stage table is a key.
            if (turn.tables.stages.GetInfo(reward.id))
                Grant(turn, reward);
        }
        ++turn.player.mainQuest.order;
    }
}

} // namespace

void PlayerDescription::ApplyTo(Turn& turn) const
{
    turn.player.nickname = nickname;
    ClearStages(turn, *this);
    // Levels come before the stock, because the energy level decides how much a full store holds.
    RaiseLevels(turn, *this);
    Stock(turn, *this);
    GiveArtifacts(turn, *this);
    turn.player.tomb.hardestOpen = hardestTomb;
    // Needs the cleared stages from above, by which it finds the quest to stop at.
    SkipQuests(turn, mainQuestOrder);
    for (const Goods& gift : mail)
        SendMail(turn, gift, mailKind::Event, GiftLife);
    // Marks today as rewarded, so GrantDailyReward gives nothing until the next day in UTC.
    // Otherwise the day stays as it was, and for a blank player that is -1, which makes the reward
    // due.
    if (!dailyRewardDue)
        turn.player.lastRewardedDay = turn.now / Day;
}

} // namespace standin
