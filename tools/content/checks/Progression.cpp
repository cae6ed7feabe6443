/*
 * Checks that the game can be played through: that what quests, heroes and recipes ask for can be
 * had from the stages open by then. Reach works out the items that a range of stages yields, and
 * LastOpenStage says how far that range goes before a locked stage. CheckMainLine walks the main
 * quests in table order and collects the keys they pay, while the other checks ask for single
 * items through RequireItem.
 */
#include "tools/content/checks/TableCheck.h"

#include <algorithm>

namespace content {

namespace {

using namespace MV::Table;
using Stage = StageInfoTableInfo;

constexpr int HighestHeroLevel = 3;

// What a player can get, again and again, from the stages up to one: the heroes' finds, what the forge makes of them,
// and what the heroes find once those gifts have raised their levels.
class Reach {
public:
    Reach(const TableCheck& check, int lastStage)
        : stages(check.Table<Stage>().Where([&](const Stage& stage) { return stage.idNum <= lastStage; }))
    {
        for (const ItemTableInfo& item : check.Rows<ItemTableInfo>())
            if (item.eCategory == ItemCategoryType::Currency)
                items.insert(item.IDNum);

        // Finds raise heroes' levels and feed recipes, which open further finds, so the passes
        // repeat until one adds nothing. Starting with 8 items, a first pass that adds 5 makes the
        // sizes 8 and 13, so a second runs; if that adds none, 13 meets 13 and the loop ends.
        for (std::size_t before = 0; std::exchange(before, items.size()) != items.size();) {
            for (const Stage* stage : stages)
                for (int level = 1; level <= HeroLevel(*stage); ++level)
                    items.insert(stage->RewItemType(level));
            for (const CraftTableInfo& recipe : check.Rows<CraftTableInfo>())
                if (std::ranges::all_of(recipe.item, [&](const ItemInfo& material) { return Has(material.idNum); }))
                    items.insert(recipe.iRewItemType);
        }
    }

    // Item 0 is an empty entry.
    bool Has(int item) const { return item == 0 || items.contains(item); }

    bool Allows(const MainQuestInfo& request) const
    {
        const int id = request.requestID;
        using enum QuestType;
        // The number sits in a different field by kind: LevelUpWorker has its stage in requestID
        // and its level in requestValue, but LevelUpAnyWorker has its level in requestID. Kinds
        // that do not depend on the stages reached pass by default.
        switch (request.questType) {
        case StageClear:
        case StageClearedFirst: return AnyStage([&](const Stage& stage) { return stage.idNum == id; });
        case RequestItem:
        case ItemIsInInvenCheck: return Has(id);
        case LevelUpWorker:
            return AnyStage(
                [&](const Stage& stage) { return stage.idNum == id && HeroLevel(stage) >= request.requestValue; });
        case LevelUpAnyWorker: return AnyStage([&](const Stage& stage) { return HeroLevel(stage) >= id; });
        case ArtifactEquipCheck: return AnyStage(&Stage::iFirstArtifactSlotOn);
        case TombStageClearedFirst: return AnyStage(&Stage::iTombModeOn);
        default: return true;
        }
    }

private:
    int HeroLevel(const Stage& stage) const
    {
        // Each level needs the gift of the level before. With the gift for level 1 but not the one
        // for level 2, the hero stops at level 2, even if a later gift can be had.
        int level = 1;
        while (level < HighestHeroLevel && Has(stage.ToLvUpItem(level)))
            ++level;
        return level;
    }

    bool AnyStage(auto matches) const
    {
        return std::ranges::any_of(stages, matches, [](const Stage* stage) -> const Stage& { return *stage; });
    }

    KeyedRows<Stage>::RowList stages;
    std::set<int> items;
};

// The last stage that a player who stands at this one can play without another key.
int LastOpenStage(const TableCheck& check, int stageId, const std::set<int>& keys = {})
{
    // A key is known by the id of the stage it opens. With 20003 locked, the walk from 20001 ends
    // at 20002 unless keys holds 20003. The lock of the starting stage itself is not looked at.
    const Stage* next = check.Table<Stage>().GetNextInfo(stageId);
    return next && (!next->isLock || keys.contains(next->idNum)) ? LastOpenStage(check, next->idNum, keys) : stageId;
}

void CheckMainLine(const TableCheck& check)
{
    const int firstStage = check.Rows<Stage>().front().idNum;
    std::set<int> paid;
    for (const MainQuestTableInfo& quest : check.Rows<MainQuestTableInfo>()) {
        const int lastStage = LastOpenStage(check, firstStage, paid);
        const Reach reach(check, lastStage);
        int number = 0;
        for (const MainQuestInfo& request : quest.questRequest)
            check.Require(reach.Allows(request), quest, "request {} cannot be met with the stages up to {}", ++number,
                          lastStage);

        // Added after the requests are checked, so a quest cannot count on a key that it pays
        // itself. A 0 ends the list.
        for (const int reward : quest.questReward) {
            if (reward == 0)
                break;
            // The row is used without a test for null, so each reward up to the first 0 must
            // exist, as CheckReferences requires.
            for (const ItemPossInfo& entry : check.Table<RewardTableInfo>().GetInfo(reward)->arrayItemInfo)
                if (entry.poss != 0)
                    paid.insert(entry.idNum);
        }
    }
    for (const Stage& stage : check.Rows<Stage>())
        check.Require(!stage.isLock || paid.contains(stage.idNum), stage, "no main quest pays this stage's key");
}

void RequireItem(const TableCheck& check, const auto& row, int item, int lastStage)
{
    check.Require(Reach(check, lastStage).Has(item), row, "item {} cannot be had from the stages up to {}", item,
                  lastStage);
}

} // namespace

void CheckProgression(const TableCheck& check)
{
    CheckMainLine(check);

    // A hero's gifts must be within reach without another key, though they may come from later
    // stages that are open.
    for (const Stage& stage : check.Rows<Stage>())
        for (int level = 1; level < HighestHeroLevel; ++level)
            RequireItem(check, stage, stage.ToLvUpItem(level), LastOpenStage(check, stage.idNum));

    // Tested at the earliest stage of the chain, where the least can be had. Ids without a row, 0
    // among them, are passed over.
    for (const SubQuestGroupInfo& chain : check.Rows<SubQuestGroupInfo>())
        for (const int id : chain.subQuests)
            if (const SubQuestMemberInfo* step = check.Table<SubQuestMemberInfo>().GetInfo(id))
                RequireItem(check, *step, step->requestItems.idNum, chain.iMinStageLevel);

    for (const CraftTableInfo& recipe : check.Rows<CraftTableInfo>())
        for (const ItemInfo& material : recipe.item)
            RequireItem(check, recipe, material.idNum, check.Rows<Stage>().back().idNum);
}

} // namespace content
