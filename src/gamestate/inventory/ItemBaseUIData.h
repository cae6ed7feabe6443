#pragma once

#include "foundation/tables/ArtifactTables.h"
#include "foundation/tables/ItemTables.h"

#include <cstdint>

class ItemData;

// An item or an artifact as lists, slots and tooltips show it. Like every screen record it is a snapshot, owned by the
// screen that asked for it.
struct ItemBaseUIData {
    ItemBaseUIData() = default;
    explicit ItemBaseUIData(const ItemData& item);
    // Only the count is set when the item table lacks the id.
    ItemBaseUIData(int itemId, int count);
    ItemBaseUIData(const MV::Table::ItemTableInfo& row, int count);
    ItemBaseUIData(const MV::Table::ArtifactTableInfo& row, int count);

    std::int64_t Uid = 0; // of the held stack; otherwise the item id
    int ItemID = 0;
    int Count = 0;
    std::string ResName;
    std::string ItemName; // display text
    std::string ItemDesc; // display text; artifacts only
};
