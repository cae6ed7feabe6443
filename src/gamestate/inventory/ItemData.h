#pragma once

#include "engine/core/Capped.h"
#include "foundation/bases/ToStringBase.h"
#include "foundation/tables/ItemTables.h"

#include <cstdint>
#include <memory>

// An amount of one item: a stack that the inventory owns, or a price or prize that its maker owns. ItemFactory makes
// the kind that fits the item's category.
class ItemData : public ToStringBase {
public:
    // The server's id of the stack. For a currency, and for a record made from an item id, it is the item id.
    std::int64_t Uid() const { return uid; }
    void SetUID(std::int64_t value) { uid = value; }
    int IdNum() const { return idNum; }
    int Count() const { return count; }
    int Max() const { return max; }
    ItemCategoryType Category() const { return category; }
    const std::string& ResName() const { return resName; }
    bool IsCurrency() const { return SharesCategory(category, ItemCategoryType::Currency); }

    bool IsPossibleIncrease(int n) const { return std::int64_t{count} + n <= max; }
    // What exceeds the stack's limit is lost.
    void Increase(int n) { count = IsPossibleIncrease(n) ? CappedSum(count, n) : max; }
    // False, and no change, when the record holds less.
    bool Decrease(int n);

    FIELDS(uid, idNum, count, max, category, resName)
    std::string ToString() const override { return DumpFields(*this); }

protected:
    ItemData() = default;
    // A uid of 0 stands for the item id.
    ItemData(const MV::Table::ItemTableInfo& row, int count, std::int64_t uid);

private:
    std::int64_t uid = 0;
    int idNum = 0;
    int count = 0;
    int max = 0;
    ItemCategoryType category = ItemCategoryType::None;
    std::string resName;
};

class EmptyItemData final : public ItemData {};

class CurrencyData final : public ItemData {
public:
    CurrencyData(const MV::Table::ItemTableInfo& row, int count, std::int64_t uid) : ItemData(row, count, uid) {}
};

class PotionData final : public ItemData {
public:
    PotionData(const MV::Table::ItemTableInfo& row, int count, std::int64_t uid) : ItemData(row, count, uid) {}
};

class MaterialData final : public ItemData {
public:
    MaterialData(const MV::Table::ItemTableInfo& row, int count, std::int64_t uid) : ItemData(row, count, uid) {}
};

// A weapon, a piece of armour or an accessory.
class EquipmentData final : public ItemData {
public:
    EquipmentData(const MV::Table::ItemTableInfo& row, int count, std::int64_t uid) : ItemData(row, count, uid) {}
};

namespace ItemFactory {

// Null when the row's category is not a single one.
std::unique_ptr<ItemData> Create(const MV::Table::ItemTableInfo& row, int count, std::int64_t uid);
// An empty item for id 0, and null for an id that the item table lacks.
std::unique_ptr<ItemData> Create(int id, int count);

} // namespace ItemFactory
