/*
 * Builds item records from table rows and takes amounts off them. The factory picks the class by
 * category, and the shared constructor copies what it needs, so a record does not depend on the
 * row afterwards.
 */
#include "gamestate/inventory/ItemData.h"

#include "engine/core/Capped.h"
#include "engine/core/Format.h"
#include "foundation/resources/DataFault.h"

ItemData::ItemData(const MV::Table::ItemTableInfo& row, int count, std::int64_t uid)
    : uid(uid != 0 ? uid : row.IDNum), idNum(row.IDNum), count(count), max(row.iBundle), category(row.eCategory),
      resName(row.strResName)
{
    // A stack limit below 1 is reported, yet the record is still built.
    if (row.iBundle < 1)
        DataFault::Report(MV::Table::ItemTableInfo::File, Format("item {0} cannot be held", row.IDNum));
}

bool ItemData::Decrease(int n)
{
    // Taking exactly what is held is allowed: 5 less 5 leaves 0, while 5 less 6 changes nothing.
    if (count < n)
        return false;
    count = CappedDifference(count, n);
    return true;
}

std::unique_ptr<ItemData> ItemFactory::Create(const MV::Table::ItemTableInfo& row, int count, std::int64_t uid)
{
    switch (row.eCategory) {
    case ItemCategoryType::None: return std::make_unique<EmptyItemData>();
    case ItemCategoryType::Currency: return std::make_unique<CurrencyData>(row, count, uid);
    case ItemCategoryType::Potion: return std::make_unique<PotionData>(row, count, uid);
    case ItemCategoryType::Material: return std::make_unique<MaterialData>(row, count, uid);
    case ItemCategoryType::Weapon:
    case ItemCategoryType::Armor:
    case ItemCategoryType::Accessory: return std::make_unique<EquipmentData>(row, count, uid);
    // Combined categories have no class of their own; InventoryManager::Add answers false to the
    // null.
    default: return nullptr;
    }
}

std::unique_ptr<ItemData> ItemFactory::Create(int id, int count)
{
    if (id == 0)
        return std::make_unique<EmptyItemData>();
    const auto* row = MV::Table::ItemTableLoader::Instance().GetInfo(id);
    return row ? Create(*row, count, id) : nullptr;
}
