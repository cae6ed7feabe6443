#pragma once

#include "serverlink/packets/ShopPackets.h"
#include "standin/server/rules/Turn.h"

// The shop's products, and the boxes: paid, opened with a ticket, or free when their time has come.
namespace standin {

BuyStoreItemResData BuyStoreItem(Turn& turn, const BuyStoreItemReqData& request);
TryGambleResData TryGamble(Turn& turn, const TryGambleReqData& request);
TryFreeGambleResData TryFreeGamble(Turn& turn, const TryFreeGambleReqData& request);

// The gift box, then the artifact box.
std::vector<FreeGambleNetData> FreeDrawRecords(const Turn& turn);

} // namespace standin
