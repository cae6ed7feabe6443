#pragma once

#include "foundation/tables/ItemTables.h"

// One recipe as the forge shows it: its product, its materials and its fee.
struct CraftItemUIData {
    CraftItemUIData() = default;
    CraftItemUIData(const MV::Table::CraftTableInfo& recipe, const MV::Table::ItemTableInfo& product)
        : ItemName(product.strItemNameKr), ItemResName(product.strResName), Material(recipe.item),
          Gold(recipe.iGoldFee), iDnum(recipe.ID), RwdItemID(product.IDNum), ItemCategoryType(product.eCategory)
    {}

    std::string ItemName; // text key
    std::string ItemResName;
    std::array<MV::Table::ItemInfo, 3> Material{}; // item 0 marks an empty entry
    int Gold = 0;
    int iDnum = 0; // the recipe's id
    int RwdItemID = 0;
    ::ItemCategoryType ItemCategoryType = ::ItemCategoryType::None;
};
