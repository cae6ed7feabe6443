/*
 * Fills the display record from a held stack, an item id or a table row; the stack constructor
 * builds on the id one, which looks up the row and builds on that.
 */
#include "gamestate/inventory/ItemBaseUIData.h"

#include "foundation/text/Texts.h"
#include "gamestate/inventory/ItemData.h"

ItemBaseUIData::ItemBaseUIData(const ItemData& item) : ItemBaseUIData(item.IdNum(), item.Count())
{
    // The row constructor puts the item id here; a held stack has its own uid.
    Uid = item.Uid();
}

ItemBaseUIData::ItemBaseUIData(int itemId, int count) : Count(count)
{
    if (const auto* row = MV::Table::ItemTableLoader::Instance().GetInfo(itemId))
        *this = ItemBaseUIData(*row, count);
}

ItemBaseUIData::ItemBaseUIData(const MV::Table::ItemTableInfo& row, int count)
    : Uid(row.IDNum), ItemID(row.IDNum), Count(count), ResName(row.strResName), ItemName(TextOf(row.strItemNameKr))
{}

ItemBaseUIData::ItemBaseUIData(const MV::Table::ArtifactTableInfo& row, int count)
    : Uid(row.IDNum), ItemID(row.IDNum), Count(count), ResName(row.strResName), ItemName(TextOf(row.strArtifactName)),
      ItemDesc(TextOf(row.strArtifactDes))
{}
