/*
 * Builds the records that the screens show by copying a stage's table row and its progress, and by
 * looking up hero names and items in their own tables. The constructors copy values, so a later
 * clear or level-up does not reach a record that is already built. Rewards are either worked out
 * here, level by level, or passed in ready-made by the caller.
 */
#include "gamestate/dungeon/StageUIData.h"

#include "engine/core/Format.h"
#include "foundation/text/Texts.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/inventory/ItemBaseUIData.h"

#include <algorithm>

using namespace MV::Table;

namespace {

std::string HeroNameOf(const StageInfoTableInfo& stage)
{
    return RowOf<HeroIconTableLoader>(stage.iHeroNum).HeroName();
}

} // namespace

RewardUIData::RewardUIData(const ItemTableInfo& item, int count)
    : IdNum(item.IDNum), Name(item.strItemNameKr), Count(count), SpriteName(item.strResName)
{}

// Walks the levels from 1 up and merges equal items. If levels 1 to 3 pay items 7, 9 and 7, the
// list holds item 7 twice and item 9 once, in order of first appearance. Level keeps the value it
// was given, even where the walk stops earlier; a level below 1 gives an empty list.
RewardSlotUIData::RewardSlotUIData(const StageInfoTableInfo& stage, int level) : Level(level)
{
    // Above the highest level there are no columns, and so nothing more.
    for (int reached = 1; reached <= std::min(level, DungeonController::DungeonMaxLevel); ++reached) {
        const int itemId = stage.RewItemType(reached);
        // The pointer is used at once, because a later emplace_back may move the list's elements.
        if (RewardUIData* listed = FindBy(RewardList, itemId, &RewardUIData::IdNum))
            ++listed->Count;
        else if (const ItemTableInfo* item = ItemTableLoader::Instance().GetInfo(itemId))
            RewardList.emplace_back(*item, 1);
        else // shown as nothing
            ReportMissingRow(ItemTableInfo::File, itemId);
    }
}

// The item record is built only to obtain its sprite name, and is gone when the constructor ends.
StageRewardUIData::StageRewardUIData(bool isLock, int openLevel, int count, int itemId)
    : IsLock(isLock), OpenLevel(openLevel), ItemCount(count), ItemSpriteName(ItemBaseUIData(itemId, count).ResName),
      ItemId(itemId)
{}

DungeonUIData::DungeonUIData(const StageInfoTableInfo& stage, const DungeonData& progress)
    : rewarditemData(stage, progress.DungeonLevel()), IdNum(stage.idNum), DungeonNum(stage.dungeonNum),
      FloorNum(stage.floorNum), Name(stage.dungeonName), IsClear(progress.IsClear()), IsOpen(progress.IsOpen()),
      IsLock(progress.IsLock()), Energy(stage.iEnergy), Level(progress.DungeonLevel()), HeroNum(stage.iHeroNum),
      HeroName(HeroNameOf(stage)), ClearGold(stage.clearRewardGold)
{}

// The rewards are taken as they come. Their locks are not compared with the hero's level here, so
// the caller must build them from the same progress.
StageSelectHeroUIData::StageSelectHeroUIData(const StageInfoTableInfo& stage, const DungeonData& progress,
                                             std::vector<StageRewardUIData> rewards)
    : idNum(stage.idNum), dungeonNum(stage.dungeonNum), stageNum(stage.floorNum), dungeonName(stage.dungeonName),
      textureName(std::to_string(stage.iHeroNum)), heroName(HeroNameOf(stage)), heroLevel(progress.DungeonLevel()),
      energy(stage.iEnergy), gold(stage.clearRewardGold), rewardData(std::move(rewards))
{}

// The description reads like "3. Fenn's Mine" with the dungeon's translated name in front. The
// ending is found by number: dungeon 2 uses the key ENTRANCE_DNAME_2.
DungeonShortcutUIData::DungeonShortcutUIData(const StageInfoTableInfo& stage, const DungeonData& progress)
    : StageID(stage.idNum),
      Description(Format("{0} {1}. {2}{3}", TextOf(stage.dungeonName), stage.floorNum, HeroNameOf(stage),
                         TextOf("ENTRANCE_DNAME_" + std::to_string(stage.dungeonNum)))),
      IsOpen(progress.IsOpen()), IsLock(progress.IsLock())
{}

DungeonHeroUIData::DungeonHeroUIData(const StageInfoTableInfo& stage, const DungeonData& progress)
    : IdNum(stage.idNum), HeroNum(stage.iHeroNum), DungeonFloorNum(Format("{0}-{1}", stage.dungeonNum, stage.floorNum)),
      DungeonNum(stage.dungeonNum), Level(progress.DungeonLevel())
{}

// needStar is worked out from the member heroLevel, which is set first because it is declared
// first. Moving needStar ahead of it in the struct would read a level that is not yet set.
DungeonHeroDetailUIData::DungeonHeroDetailUIData(const StageInfoTableInfo& stage, const DungeonData& progress,
                                                 std::vector<RewardSlotUIData> rewards)
    : idNum(stage.idNum), dungeonNum(stage.dungeonNum), dungeonName(stage.dungeonName),
      textureName(std::to_string(stage.iHeroNum)), heroName(HeroNameOf(stage)), heroLevel(progress.DungeonLevel()),
      needStar(stage.ToLvUpPoint(heroLevel)), rewardData(std::move(rewards))
{}
