#include "foundation/tables/ItemTables.h"

namespace MV::Table {

ItemTableLoader::RowList ItemTableLoader::Select(ItemCategoryType category) const
{
    return Where([&](const auto& row) { return row.eCategory == category; });
}

ItemTableLoader::RowList ItemTableLoader::GetShopSellingItemList() const
{
    return All();
}

CraftTableLoader::RowList CraftTableLoader::Select(int materialID) const
{
    RowList recipes;
    for (const CraftTableInfo& recipe : ToList())
        for (const ItemInfo& material : recipe.item)
            if (material.idNum == materialID)
                recipes.push_back(&recipe);
    return recipes;
}

} // namespace MV::Table
