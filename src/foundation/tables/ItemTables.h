#pragma once

#include "foundation/tables/SubRecords.h"
#include "foundation/tables/TableEnums.h"
#include "foundation/tables/TableLoader.h"

// The item kinds, the inventory's levels, and the forge's recipes and levels.
namespace MV::Table {

// One kind of item.
struct ItemTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_itemlist";

    int IDNum = 0;
    std::string strItemNameKr; // the name's text key, in every language
    std::string strResName;
    ItemCategoryType eCategory = ItemCategoryType::None;
    int iItemPrice = 0;
    int iSellPrice = 0;
    int iBundle = 1; // the most that one held item counts
    FIELDS(IDNum, strItemNameKr, strResName, eCategory, iItemPrice, iSellPrice, iBundle)

    int Key() const { return IDNum; }
};

class ItemTableLoader : public TableLoader<ItemTableLoader, ItemTableInfo> {
public:
    // The rows of exactly this category.
    RowList Select(ItemCategoryType category) const;
    RowList GetShopSellingItemList() const;
};

// One inventory level.
struct InventoryTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_inventory";

    int invenLevel = 0;
    int slotCount = 0;
    std::array<ItemInfo, 4> items{}; // the cost of leaving this level; item 0 marks an empty entry
    FIELDS(invenLevel, slotCount, items)

    int Key() const { return invenLevel; }
};

class InventoryTableLoader : public TableLoader<InventoryTableLoader, InventoryTableInfo> {};

// One recipe.
struct CraftTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_crafttable";

    int ID = 0;
    int iForgeLevel = 0;
    std::array<ItemInfo, 3> item{}; // the materials; item 0 marks an empty entry
    int iGoldFee = 0;
    int iRewItemType = 0; // the product
    int iRewStrMin = 0;
    int iRewStrMax = 0;
    FIELDS(ID, iForgeLevel, item, iGoldFee, iRewItemType, iRewStrMin, iRewStrMax)

    int Key() const { return ID; }
};

class CraftTableLoader : public TableLoader<CraftTableLoader, CraftTableInfo> {
public:
    // The recipes that use the material, once for each entry that names it.
    RowList Select(int materialID) const;
};

// One forge level, and what leaving it costs.
struct ForgeUpgradeCostTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_forgeinfo";

    int iForgeLevel = 0;
    int ID = 0; // the item to pay in
    int iUpgradeCost = 0;
    FIELDS(iForgeLevel, ID, iUpgradeCost)

    int Key() const { return iForgeLevel; }
};

class ForgeUpgradeCostTableLoader : public TableLoader<ForgeUpgradeCostTableLoader, ForgeUpgradeCostTableInfo> {};

} // namespace MV::Table
