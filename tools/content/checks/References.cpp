/*
 * Checks that whatever a table row names exists: rows of other tables, texts, built-in sprites and
 * YAML sources. CheckReferences lists the row types, CheckRows goes through the rows of each, and
 * overload resolution picks the Check function for that type. Each Check hands the row's fields to
 * a Names object, which does the lookup and reports a failure against that row. A new table needs
 * both an overload and a place in the list; a listed type without an overload does not compile.
 */
#include "tools/content/checks/TableCheck.h"

#include <algorithm>

namespace content {

namespace {

using namespace MV::Table;

// What one row names.
template <class Row>
struct Names {
    // Both are references, so a Names must not outlive the row it was made for. CheckRows makes
    // one for each row.
    const TableCheck& check;
    const Row& row;

    // Only answers and reports nothing, so a caller can try several tables before it complains.
    template <class Target>
    bool Has(int id) const
    {
        return check.Table<Target>().GetInfo(id) != nullptr;
    }

    template <class Target>
    void Id(int id) const
    {
        check.Require(Has<Target>(id), row, "there is no {} in {}", id, Path(Target::File).filename().string());
    }

    // For fields where 0 means an empty entry. Where Id or Item is used instead, a 0 is reported
    // unless the target table has a row 0.
    template <class Target>
    void IdOrZero(int id) const
    {
        if (id != 0)
            Id<Target>(id);
    }

    void Item(int id) const { Id<ItemTableInfo>(id); }

    void TombFloor(int difficulty, int floorNum) const
    {
        // A floor is named here by its difficulty and number, not by its row id, so the rows are
        // searched for the pair: difficulty 101 and floor 3 need a row with stageNum 101 and
        // floorNum 3.
        const bool found = std::ranges::any_of(check.Table<TombInfoTableInfo>().ToList(), [&](const auto& floor) {
            return floor.stageNum == difficulty && floor.floorNum == floorNum;
        });
        check.Require(found, row, "the tomb has no floor {} of the difficulty {}", floorNum, difficulty);
    }

    void Text(const std::string& key) const
    {
        check.Require(check.build.textKeys.contains(key), row, "there is no text '{}'", key);
    }

    // Icons are shown on every screen, so they cannot wait for a package.
    void Icon(const std::string& name) const
    {
        // A sprite that exists but lies in a package fails with the same message as one that does
        // not exist at all.
        const auto sprite = check.build.sprites.find(name);
        check.Require(sprite != check.build.sprites.end() && sprite->second.package == BuiltIn, row,
                      "there is no built-in sprite '{}'", name);
    }

    void Source(const std::string& folder, const std::string& name) const
    {
        // The name comes without its extension: folder "stages" and name "Cave" look for
        // stages/Cave.yaml.
        const std::string file = fmt::format("{}/{}.yaml", folder, name);
        check.Require(exists(check.build.Find(file)), row, "there is no file {}", file);
    }
};

void Check(const ItemTableInfo& item, const Names<ItemTableInfo>& names)
{
    names.Text(item.strItemNameKr);
    names.Icon(item.strResName);
}

void Check(const ArtifactTableInfo& artifact, const Names<ArtifactTableInfo>& names)
{
    for (const std::string& key :
         {artifact.strArtifactName, artifact.strArtifactEffect, artifact.strArtifactDes, artifact.strArtifactLVUp})
        names.Text(key);
    names.Icon(artifact.strResName);
}

void Check(const HeroIconTableInfo& hero, const Names<HeroIconTableInfo>& names)
{
    names.Text(hero.heroName);
}

void Check(const CharLevelTableInfo& level, const Names<CharLevelTableInfo>& names)
{
    // The four upgrades each have their own currency, and none may be left at 0.
    for (const int currency : {level.hpLvUpType, level.spdLvUpType, level.saleBonusLvUpType, level.potionLvUpType})
        names.Item(currency);
}

void Check(const CraftTableInfo& recipe, const Names<CraftTableInfo>& names)
{
    names.Id<ForgeUpgradeCostTableInfo>(recipe.iForgeLevel);
    // Unused material entries hold 0, but a recipe must always make something, so its product may
    // not be 0.
    for (const ItemInfo& material : recipe.item)
        names.IdOrZero<ItemTableInfo>(material.idNum);
    names.Item(recipe.iRewItemType);
}

void Check(const ForgeUpgradeCostTableInfo& level, const Names<ForgeUpgradeCostTableInfo>& names)
{
    // ID is the item that the upgrade names, not the number of the row; the level is in
    // iForgeLevel.
    names.Item(level.ID);
}

void Check(const DailyRewardTableInfo& day, const Names<DailyRewardTableInfo>& names)
{
    names.Item(day.rewardItem);
    names.Text(day.script);
}

void Check(const SysCommonTableInfo& constants, const Names<SysCommonTableInfo>& names)
{
    // Runs for each row of the table, not just for the one in use.
    names.Item(constants.giftBoxCurrencyType);
}

void Check(const ShopPricePolicyTableInfo& product, const Names<ShopPricePolicyTableInfo>& names)
{
    names.Text(product.productNameTextID);
    names.Icon(product.resName);
    names.Item(product.itemIDNum);
    names.Item(product.currencyType);
}

void Check(const StageInfoTableInfo& stage, const Names<StageInfoTableInfo>& names)
{
    names.Source("stages", stage.sceneName);
    names.Source("templates/Map/Lobby", stage.strLobbyPrefab);
    names.Id<HeroIconTableInfo>(stage.iHeroNum);
    for (const int item :
         {stage.iToLvUpItem1, stage.iToLvUpItem2, stage.iRewItemType1, stage.iRewItemType2, stage.iRewItemType3})
        names.Item(item);

    names.Text(stage.dungeonName);
    // The screens put these keys together from the stage's numbers.
    names.Text(fmt::format("ENTRANCE_DNAME_{}", stage.dungeonNum));
    // Dungeon and floor are joined without a separator: dungeon 2, floor 3 gives ENTRANCE_DES_23.
    // That stays unambiguous while both are single digits, and CheckDungeons allows at most 5 of
    // each.
    for (const std::string_view line : {"ENTRANCE_DES", "RESULT_WIN", "RESULT_LOSE", "HERO_LEVELUP"})
        names.Text(fmt::format("{}_{}{}", line, stage.dungeonNum, stage.floorNum));
}

void Check(const TombInfoTableInfo& floor, const Names<TombInfoTableInfo>& names)
{
    names.Source("stages", floor.sceneName);
    names.Text(floor.dungeonName);
    names.Item(floor.iRewItemType);
}

// A stage's id stands for its key.
void Check(const RewardTableInfo& reward, const Names<RewardTableInfo>& names)
{
    // One id field serves three tables, so an id is good if any of them has it. Items come last,
    // so that an unknown id is reported as a missing item and a 0 passes as an empty entry.
    for (const ItemPossInfo& entry : reward.arrayItemInfo)
        if (!names.Has<ArtifactTableInfo>(entry.idNum) && !names.Has<StageInfoTableInfo>(entry.idNum))
            names.IdOrZero<ItemTableInfo>(entry.idNum);
}

void Check(const MainQuestTableInfo& quest, const Names<MainQuestTableInfo>& names)
{
    names.Id<HeroIconTableInfo>(quest.iHeroNum);
    names.Text(quest.iDialogueSuggest);
    names.Text(quest.iDialogueComplete);
    for (const int reward : quest.questReward)
        names.IdOrZero<RewardTableInfo>(reward);

    for (const MainQuestInfo& request : quest.questRequest) {
        using enum QuestType;
        // The kind decides which table requestID points into. Kinds left to the default name no
        // row that is looked up here; for some of them, such as AnyStageClear, requestID is a
        // plain number, which CheckMainQuests tests.
        switch (request.questType) {
        case StageClear:
        case StageClearedFirst:
        case LevelUpWorker: names.Id<StageInfoTableInfo>(request.requestID); break;
        case RequestItem:
        case ItemIsInInvenCheck: names.Item(request.requestID); break;
        // The level asked for must have a row of its own, or the player could never reach it.
        case PlayerHPLv:
        case PlayerSPDLv: names.Id<CharLevelTableInfo>(request.requestID); break;
        // Here requestID is the difficulty and requestValue the floor.
        case TombStageClearedFirst: names.TombFloor(request.requestID, request.requestValue); break;
        default: break;
        }
    }
}

void Check(const SubQuestGroupInfo& chain, const Names<SubQuestGroupInfo>& names)
{
    // Despite their names, both limits hold stage ids, such as 20001, and both must exist.
    names.Id<StageInfoTableInfo>(chain.iMinStageLevel);
    names.Id<StageInfoTableInfo>(chain.iMaxStageLevel);
    names.Id<HeroIconTableInfo>(chain.iHeroNum);
    names.Text(chain.iDialogueComplete);
    for (const int step : chain.subQuests)
        names.IdOrZero<SubQuestMemberInfo>(step);
}

void Check(const SubQuestMemberInfo& step, const Names<SubQuestMemberInfo>& names)
{
    names.Text(step.iDialogueBefore);
    names.Text(step.iDialogueAfter);
    // A step may ask for no item and leave reward entries empty, but it needs both of its
    // dialogues.
    names.IdOrZero<ItemTableInfo>(step.requestItems.idNum);
    for (const int reward : step.rewIDNum)
        names.IdOrZero<RewardTableInfo>(reward);
}

void Check(const SubQuestSlotTableInfo& slot, const Names<SubQuestSlotTableInfo>& names)
{
    names.Id<StageInfoTableInfo>(slot.stageNum);
}

// The gift box holds items, and every other box is a product that holds pieces of artifacts.
void Check(const ShopGambleTableInfo& prize, const Names<ShopGambleTableInfo>& names)
{
    constexpr int GiftBox = 1010;
    if (prize.productID == GiftBox) {
        names.Item(prize.itemIDNum);
    } else {
        // The product is looked up only on this side; the gift box's number need not have a row
        // among the products.
        names.Id<ShopPricePolicyTableInfo>(prize.productID);
        names.Id<ArtifactTableInfo>(prize.itemIDNum);
    }
}

template <class Row>
void CheckRows(const TableCheck& check)
{
    for (const Row& row : check.Rows<Row>())
        Check(row, Names<Row>{check, row});
}

// The fold runs the tables one after another in the order listed, so problems are reported in that
// order too.
template <class... Rows>
void CheckEach(const TableCheck& check)
{
    (CheckRows<Rows>(check), ...);
}

} // namespace

void CheckReferences(const TableCheck& check)
{
    CheckEach<ItemTableInfo, ArtifactTableInfo, HeroIconTableInfo, CharLevelTableInfo, CraftTableInfo,
              ForgeUpgradeCostTableInfo, DailyRewardTableInfo, SysCommonTableInfo, ShopPricePolicyTableInfo,
              StageInfoTableInfo, TombInfoTableInfo, RewardTableInfo, MainQuestTableInfo, SubQuestGroupInfo,
              SubQuestMemberInfo, SubQuestSlotTableInfo, ShopGambleTableInfo>(check);
}

} // namespace content
