#include "standin/server/rules/Holdings.h"

#include "engine/core/Capped.h"

#include <algorithm>

namespace standin {
namespace {

struct RefillRule {
    int itemId;
    int capacity;
    Millis period;
};

std::array<RefillRule, 4> RefillRules(const Turn& turn)
{
    const auto& constants = turn.tables.Constants();
    const int energyCapacity = Row(turn.tables.merchantLevels, turn.player.energyLevel).potion;
    return {{
        {item::Energy, energyCapacity, constants.potionRecoverySec * Second},
        {item::TombTicket, constants.maxTicket, constants.ticketRecoverySec * Second},
        {item::GiftBoxTicket, constants.giftBoxFreeCount, constants.giftBoxRemainSec * Second},
        {item::FreeArtifactBox, constants.artifactBoxFreeCount, constants.artifactBoxRemainSec * Second},
    }};
}

void RefillUntil(Turn& turn, const RefillRule& rule, Millis until)
{
    Player& player = turn.player;
    int& count = player.holdings[rule.itemId];
    Millis& due = player.nextRefills.try_emplace(rule.itemId, turn.now + rule.period).first->second;
    for (; count < rule.capacity && due <= until; due += rule.period)
        ++count;
    if (count >= rule.capacity)
        player.nextRefills.erase(rule.itemId);
}

bool IsCurrency(const Turn& turn, int itemId)
{
    const auto* row = turn.tables.items.GetInfo(itemId);
    return row && row->eCategory == ItemCategoryType::Currency;
}

NetErrorCode LackOf(int itemId)
{
    switch (itemId) {
    case item::Gold: return NetErrorCode::LACK_GOLD;
    case item::Heart: return NetErrorCode::LACK_STAR;
    default: return NetErrorCode::LACK_MATERIAL;
    }
}

} // namespace

int Held(const Player& player, int itemId)
{
    const auto stack = player.holdings.find(itemId);
    return stack == player.holdings.end() ? 0 : stack->second;
}

void Pay(Turn& turn, Goods price)
{
    for (const RefillRule& rule : RefillRules(turn)) {
        if (rule.itemId == price.id && Held(turn.player, price.id) < price.count)
            RefillUntil(turn, rule, turn.now + ClockGrace);
    }
    if (Held(turn.player, price.id) < price.count)
        throw Refusal(LackOf(price.id), "too little of item " + std::to_string(price.id));
    turn.player.holdings[price.id] -= price.count;
    Refill(turn);
}

void Grant(Turn& turn, Goods goods)
{
    if (turn.tables.stages.GetInfo(goods.id)) {
        turn.player.stages[goods.id].hasKey = true;
    } else if (turn.tables.artifacts.GetInfo(goods.id)) {
        int& pieces = turn.player.artifacts[goods.id].pieces;
        pieces = CappedSum(pieces, goods.count);
    } else {
        const int limit = Row(turn.tables.items, goods.id).iBundle;
        int& count = turn.player.holdings[goods.id];
        count = std::min(CappedSum(count, goods.count), limit);
        Refill(turn);
    }
}

void Refill(Turn& turn)
{
    for (const RefillRule& rule : RefillRules(turn))
        RefillUntil(turn, rule, turn.now);
}

void FillRefills(Turn& turn)
{
    for (const RefillRule& rule : RefillRules(turn))
        RefillUntil(turn, rule, std::numeric_limits<Millis>::max());
}

int SecondsToRefill(const Turn& turn, int itemId)
{
    const auto due = turn.player.nextRefills.find(itemId);
    return due == turn.player.nextRefills.end() ? 0 : turn.SecondsUntil(due->second);
}

bool IsInventoryFull(const Turn& turn)
{
    std::int64_t units = 0;
    for (const InventoryNetData& stack : StackRecords(turn))
        units += stack.item_count;
    return units >= Row(turn.tables.inventoryLevels, turn.player.inventoryLevel).slotCount;
}

AssetNetData AssetRecord(const Turn& turn, int itemId)
{
    return {.id = itemId, .count = Held(turn.player, itemId), .remainingTimestamp = SecondsToRefill(turn, itemId)};
}

std::vector<AssetNetData> AssetRecords(const Turn& turn)
{
    std::vector<AssetNetData> records;
    for (const auto& row : turn.tables.items.ToList()) {
        if (IsCurrency(turn, row.IDNum))
            records.push_back(AssetRecord(turn, row.IDNum));
    }
    return records;
}

std::vector<InventoryNetData> StackRecords(const Turn& turn)
{
    std::vector<InventoryNetData> records;
    for (const auto& [id, count] : turn.player.holdings) {
        if (count > 0 && turn.tables.items.GetInfo(id) && !IsCurrency(turn, id))
            records.push_back(StackRecord({id, count}));
    }
    return records;
}

} // namespace standin
