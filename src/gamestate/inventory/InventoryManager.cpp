/*
 * Keeps the player's stacks and currencies in one list and tells the quests and the listeners when
 * it changes. Stacks are found by uid; a currency's uid is its item id, so the same search serves
 * both. Removing by id ends in RemoveFromStack, which works on a single stack. Initialize makes
 * the currency records, and they stay at 0 when spent, whereas any other stack is erased once it
 * is empty.
 */
#include "gamestate/inventory/InventoryManager.h"

#include "engine/core/Capped.h"
#include "engine/core/Format.h"
#include "foundation/config/SuspendManager.h"
#include "foundation/resources/DataFault.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/merchant/CharManager.h"
#include "gamestate/quests/QuestManager.h"
#include "gamestate/shop/FreeGamble.h"

using namespace MV::Table;

namespace {

// Key is left out, so Initialize makes no record for it and adding it as a currency fails.
constexpr int HeldCurrencies[] = {
    TypeCurrency::Gold,          TypeCurrency::Heart,       TypeCurrency::Potion,         TypeCurrency::Crystal,
    TypeCurrency::GiftBoxTicket, TypeCurrency::ThombTicket, TypeCurrency::ArtifactTicket,
};

void StartRefillTimer(const AssetNetData& asset)
{
    if (asset.remainingTimestamp <= 0)
        return;
    CharManager& merchant = CharManager::Instance();
    const int seconds = static_cast<int>(asset.remainingTimestamp);
    // StartRefillTimers takes both waits at once, energy first, so the wait that this asset does
    // not concern is passed back with its present value.
    if (asset.id == TypeCurrency::Potion)
        merchant.StartRefillTimers(seconds, merchant.NextChargeTicketSeconds);
    else if (asset.id == TypeCurrency::ThombTicket)
        merchant.StartRefillTimers(merchant.NextChargeEnergySeconds, seconds);
}

} // namespace

void InventoryManager::Initialize()
{
    itemDic.clear();
    level = 1;
    for (const int id : HeldCurrencies) {
        const ItemTableInfo& row = RowOf<ItemTableLoader>(id);
        // Held as anything else, the record would go when spent to nothing, and the screens read it every frame.
        if (row.IDNum == id && row.eCategory != ItemCategoryType::Currency)
            DataFault::Report(ItemTableInfo::File, Format("item {0} must be a currency", id));
        // The id is given as the uid too, so Find(id) works even when RowOf had to answer with a
        // row of another id.
        itemDic.push_back(std::make_unique<CurrencyData>(row, 0, id));
    }
    // A second loop, because a listener may read any currency and all the records have to exist by
    // then.
    for (const int id : HeldCurrencies)
        onChange(id, 0);
}

bool InventoryManager::Add(int idNum, int count, std::int64_t uid)
{
    const ItemTableInfo* row = ItemTableLoader::Instance().GetInfo(idNum);
    if (!row)
        return false;
    // Without a uid the factory's record takes the item id as its uid, so such additions gather in
    // one stack: 3 and then 2 give 5, if the limit allows.
    if (row->eCategory != ItemCategoryType::Currency)
        return Add(ItemFactory::Create(*row, count, uid));

    ItemData* currency = Find(idNum);
    if (!currency)
        return false;
    currency->Increase(count);
    onChange(idNum, currency->Count());
    return true;
}

bool InventoryManager::Add(std::unique_ptr<ItemData> item)
{
    if (!item)
        return false;
    const int idNum = item->IdNum();
    ItemData* stack = Find(item->Uid());
    if (stack)
        stack->Increase(item->Count());
    else
        stack = itemDic.emplace_back(std::move(item)).get();

    const int held = stack->Count(); // a quest listener may change the stacks
    QuestManager::Instance().Notify(AchievementType::GetItem, idNum);
    onChange(idNum, held);
    return true;
}

bool InventoryManager::RemoveFromStack(std::int64_t uid, int count)
{
    ItemData* stack = Find(uid);
    if (!stack || !stack->Decrease(count))
        return false;
    // Both are copied before the erase, which destroys the record. A stack of 3 less 3 is erased
    // and the listeners hear 0; less 4 is refused above.
    const int idNum = stack->IdNum();
    const int left = stack->Count();
    if (left <= 0 && !stack->IsCurrency())
        std::erase_if(itemDic, [stack](const auto& item) { return item.get() == stack; });

    QuestManager::Instance().Notify(AchievementType::None);
    onChange(idNum, left);
    return true;
}

bool InventoryManager::Remove(int idNum, int count)
{
    // Only the first stack is asked. With stacks of 2 and 5 in that order, taking 3 fails and
    // changes nothing.
    const auto* stack = FindBy(itemDic, idNum, &ItemData::IdNum);
    return stack && RemoveFromStack((*stack)->Uid(), count);
}

const ItemData* InventoryManager::GetItem(std::int64_t uid) const
{
    return Find(uid);
}

std::vector<const ItemData*> InventoryManager::Select(ItemCategoryType mask) const
{
    std::vector<const ItemData*> stacks;
    for (const auto& item : itemDic)
        if (SharesCategory(item->Category(), mask))
            stacks.push_back(item.get());
    return stacks;
}

std::vector<const ItemData*> InventoryManager::Select(int idNum) const
{
    std::vector<const ItemData*> stacks;
    for (const auto& item : itemDic)
        if (item->IdNum() == idNum)
            stacks.push_back(item.get());
    return stacks;
}

int InventoryManager::CountOf(int idNum) const
{
    int total = 0;
    for (const auto& item : itemDic)
        if (item->IdNum() == idNum)
            total = CappedSum(total, item->Count());
    return total;
}

bool InventoryManager::IsEnough(std::span<const ItemInfo> cost) const
{
    return std::ranges::all_of(
        cost, [this](const ItemInfo& entry) { return entry.idNum == 0 || IsEnough(entry.idNum, entry.count); });
}

int InventoryManager::Count() const
{
    // Units, not stacks, fill the room: stacks of 30 and 12 take 42, whatever gold is held.
    int units = 0;
    for (const auto& item : itemDic)
        if (!item->IsCurrency())
            units = CappedSum(units, item->Count());
    return units;
}

int InventoryManager::Max() const
{
    const InventoryTableInfo& row = RowOf<InventoryTableLoader>(level);
    // The screens measure how full the inventory is against it.
    if (row.invenLevel == level && row.slotCount < 1)
        DataFault::Report(InventoryTableInfo::File, Format("level {0} has no slots", level));
    return row.slotCount;
}

void InventoryManager::SetData(std::span<const InventoryNetData> inventory, std::span<const AssetNetData> asset,
                               std::span<const FreeGambleNetData> gambleData)
{
    // Listeners stay registered, but the level goes back to 1, so the player's level has to be set
    // after this call.
    Initialize();
    for (const AssetNetData& currency : asset) {
        Add(currency.id, currency.count);
        StartRefillTimer(currency);
    }
    for (const InventoryNetData& stack : inventory)
        Add(stack.item_id, stack.item_count, stack.item_uid);
    // Last, because a gift box draw replaces the ticket count that the assets have just set.
    for (const FreeGambleNetData& draw : gambleData)
        SetData(draw);
}

void InventoryManager::SetData(const FreeGambleNetData& data)
{
    if (data.type == FreeGambleType::GiftBox) {
        Replace(TypeCurrency::GiftBoxTicket, data.count);
        AwaitFreeGiftBox(data);
    } else if (data.type == FreeGambleType::ArtifactBox) {
        AwaitFreeArtifactBox(data);
        if (data.remaining_timestamp <= 0)
            SuspendManager::Instance().RemoveNotification();
    }
}

void InventoryManager::SetData(const AssetNetData& remaining)
{
    Replace(remaining.id, remaining.count);
}

std::string InventoryManager::ToString() const
{
    std::string text;
    for (const auto& item : itemDic)
        text += Format("[{0}] : {1}\n", item->Uid(), item->Count());
    return text + Format("({0} / {1})", Count(), Max());
}

ItemData* InventoryManager::Find(std::int64_t uid) const
{
    const auto* stack = FindBy(itemDic, uid, &ItemData::Uid);
    return stack ? stack->get() : nullptr;
}

const ItemData& InventoryManager::Currency(int idNum) const
{
    // Made by Initialize, and kept at 0 unless the item table has called it something else, which is reported there.
    if (const ItemData* held = Find(idNum))
        return *held;
    static const PerApplication<EmptyItemData> none;
    return *none;
}

// Swaps in a new record rather than changing the old one, so pointers to the old one are no longer
// good. The new record keeps the old one's place in the list. An unknown id gives null, and a row
// of category None gives an empty item with id 0; neither is stored.
void InventoryManager::Replace(int idNum, int count)
{
    std::unique_ptr<ItemData> fresh = ItemFactory::Create(idNum, count);
    if (!fresh || fresh->IdNum() == 0)
        return;
    if (auto* held = FindBy(itemDic, fresh->Uid(), &ItemData::Uid))
        *held = std::move(fresh);
    else
        itemDic.push_back(std::move(fresh));
}
