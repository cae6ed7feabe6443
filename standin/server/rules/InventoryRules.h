#pragma once

#include "serverlink/packets/InventoryPackets.h"
#include "standin/server/rules/Turn.h"

// The commands that craft and sell items and enlarge the inventory.
namespace standin {

MakeItemResData MakeItem(Turn& turn, const MakeItemReqData& request);
SellItemResData SellItem(Turn& turn, const SellItemReqData& request);
UpgradeInventoryResData UpgradeInventory(Turn& turn, const UpgradeInventoryReqData& request);
DevAddItemResData DevAddItem(Turn& turn, const DevAddItemReqData& request);

} // namespace standin
