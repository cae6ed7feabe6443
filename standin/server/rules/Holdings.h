#pragma once

#include "serverlink/packets/NetData.h"
#include "standin/server/rules/Turn.h"

// What a player holds, and how it comes and goes. Every rule pays and grants through these, which keep the limits of
// the stacks and the refill timers.
namespace standin {

int Held(const Player& player, int itemId);

// Throws the refusal that names what is lacking.
void Pay(Turn& turn, Goods price);

// Adds an item, a stage's key or pieces of an artifact. What exceeds a stack's limit is lost.
void Grant(Turn& turn, Goods goods);

// Adds the energy, tickets and free draws that have fallen due, and starts or stops their timers.
void Refill(Turn& turn);
// Fills them to the brim.
void FillRefills(Turn& turn);
int SecondsToRefill(const Turn& turn, int itemId);

// Room is counted in units of everything but currencies.
bool IsInventoryFull(const Turn& turn);

AssetNetData AssetRecord(const Turn& turn, int itemId);
std::vector<AssetNetData> AssetRecords(const Turn& turn);
std::vector<InventoryNetData> StackRecords(const Turn& turn);

// A stack's uid is its item's id.
inline InventoryNetData StackRecord(Goods goods)
{
    return {.item_uid = goods.id, .item_id = goods.id, .item_count = goods.count};
}

} // namespace standin
