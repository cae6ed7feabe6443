/*
 * Crafts and sells items, enlarges the inventory and adds items on request. Each command follows
 * one path: it looks up the table row, checks the request with Require, takes the price through
 * Pay, hands out the result through Grant, and answers with records of what changed. The player's
 * holdings are touched through Pay and Grant alone; only the inventory level is written here
 * directly.
 */
#include "standin/server/rules/InventoryRules.h"

#include "standin/server/rules/Holdings.h"

namespace standin {

using enum NetErrorCode;

MakeItemResData MakeItem(Turn& turn, const MakeItemReqData& request)
{
    const auto& recipe = Row(turn.tables.recipes, request.craftId);
    Require(request.itemId == recipe.iRewItemType, INVALID_DATA, "the recipe makes something else");

    MakeItemResData answer;
    for (const auto& material : recipe.item) {
        if (material.idNum == 0)
            continue;
        Pay(turn, {material.idNum, material.count});
        answer.usedItemGroup.push_back(StackRecord({material.idNum, material.count}));
    }
    // This comes after the materials are paid, so the units they took up already count as room for
    // the product.
    Require(!IsInventoryFull(turn), ALREADY_FULL, "no room for the product");
    Pay(turn, {item::Gold, recipe.iGoldFee});
    answer.usedAssetData = {item::Gold, recipe.iGoldFee};

    const Goods product{recipe.iRewItemType, 1};
    Grant(turn, product);
    answer.rewardItem = StackRecord(product);
    return answer;
}

SellItemResData SellItem(Turn& turn, const SellItemReqData& request)
{
    // A stack's uid is its item's id, so the two must agree. The range test makes the narrowing
    // cast below lossless.
    Require(request.itemUid == request.itemId && std::in_range<int>(request.itemId), INVALID_DATA, "no such stack");
    Require(request.itemCount > 0, INVALID_DATA, "nothing to sell");
    const auto& row = Row(turn.tables.items, static_cast<int>(request.itemId));
    Require(row.eCategory != ItemCategoryType::Currency, INVALID_DATA, "a currency cannot be sold");

    const Goods sold{row.IDNum, request.itemCount};
    Pay(turn, sold);
    // Worked out in double, since an int product could overflow: 50000 gold times 100000 units is
    // 5 billion, which the cap below brings down to 2147483647. The bonus is a percentage and the
    // fraction is cut off: 3 units at 25 with a bonus of 10 give 75 + 7.5, so 82 gold.
    const double price = static_cast<double>(row.iSellPrice) * sold.count;
    const double bonus = price * Row(turn.tables.merchantLevels, turn.player.saleBonusLevel).saleBonus / 100;
    const int gold = static_cast<int>(std::min<double>(price + bonus, std::numeric_limits<int>::max()));
    Grant(turn, {item::Gold, gold});
    return {.sellItem = StackRecord(sold), .addedAssetData = {item::Gold, gold}};
}

UpgradeInventoryResData UpgradeInventory(Turn& turn, const UpgradeInventoryReqData&)
{
    int& level = turn.player.inventoryLevel;
    Require(turn.tables.inventoryLevels.GetInfo(level + 1), ALREADY_MAX_LEVEL, "the inventory is at its largest");

    // The answer can name one asset, which is why the table asks for gold alone.
    int gold = 0;
    // The current level's row holds the price of the step to the next one, whose row was only
    // checked for existence.
    for (const auto& cost : Row(turn.tables.inventoryLevels, level).items) {
        if (cost.idNum == item::Gold)
            gold += cost.count;
    }
    Pay(turn, {item::Gold, gold});
    return {.usedAssetData = {.id = item::Gold, .count = gold}, .level = ++level};
}

DevAddItemResData DevAddItem(Turn& turn, const DevAddItemReqData& request)
{
    Require(request.itemCount > 0, INVALID_DATA, "nothing to add");
    const Goods goods{Row(turn.tables.items, request.itemId).IDNum, request.itemCount};
    Grant(turn, goods);
    return {StackRecord(goods)};
}

} // namespace standin
