#pragma once

#include "engine/core/Action.h"
#include "foundation/bases/DataManager.h"
#include "gamestate/common/MVError.h"
#include "gamestate/inventory/ItemData.h"
#include "gamestate/inventory/TypeCurrency.h"
#include "serverlink/packets/NetData.h"

#include <span>

// Every item and currency that the player holds, rebuilt at each login and changed by the controllers as the server
// answers. It never refuses an addition for lack of room: the controllers test that before they send. The records that
// it hands out are good until its next change, so read them at once.
class InventoryManager : public DataManager<InventoryManager> {
public:
    using InvenDelegate = Action<int /*item id*/, int /*count now held in that stack*/>;

    // Level 1, and nothing but the currencies at 0.
    void Initialize() override;

    // False when the item table lacks the id, or when it is a currency that is never held.
    bool Add(int idNum, int count, std::int64_t uid = 0);
    // Joins the stack of the same uid, up to its limit, or becomes a new one. False for null.
    bool Add(std::unique_ptr<ItemData> item);

    // Each takes from one stack, and changes nothing and answers false when that stack is absent or holds too little.
    bool RemoveFromStack(std::int64_t uid, int count);
    bool Remove(int idNum, int count); // from the first stack of that item
    bool Remove(const ItemData& item) { return RemoveFromStack(item.Uid(), item.Count()); }

    // Null when there is no such stack.
    const ItemData* GetItem(std::int64_t uid) const;
    // The stacks in the order in which they arrived.
    std::vector<const ItemData*> Select(ItemCategoryType mask) const;
    std::vector<const ItemData*> Select(int idNum) const;

    // These count over all stacks of the item.
    int CountOf(int idNum) const;
    bool IsEnough(int idNum, int count) const { return CountOf(idNum) >= count; }
    bool IsEnough(const ItemData& item) const { return IsEnough(item.IdNum(), item.Count()); }
    // Whether every entry of a table's cost is held; item 0 marks an empty entry.
    bool IsEnough(std::span<const MV::Table::ItemInfo> cost) const;
    // Success or NotEnoughCurrency.
    MVError CheckPrice(int currency, int price) const
    {
        return IsEnough(currency, price) ? MVError::Success : MVError::NotEnoughCurrency;
    }

    // The room taken and the room there is, in units. Currencies take none.
    int Count() const;
    int Max() const;
    bool IsFull() const { return Count() >= Max(); }

    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    void UpgradeLevel() { ++level; }

    const ItemData& Gold() const { return Currency(TypeCurrency::Gold); }
    const ItemData& Heart() const { return Currency(TypeCurrency::Heart); }
    const ItemData& Potion() const { return Currency(TypeCurrency::Potion); }
    const ItemData& Crystal() const { return Currency(TypeCurrency::Crystal); }
    const ItemData& ThombTicket() const { return Currency(TypeCurrency::ThombTicket); }
    const ItemData& GiftBoxTicket() const { return Currency(TypeCurrency::GiftBoxTicket); }
    const ItemData& ArtifactTicket() const { return Currency(TypeCurrency::ArtifactTicket); }

    Listeners<int, int>& OnChange() { return onChange; }

    // The login fill. It also hands the refill times and the free draws' deadlines to the CharManager.
    void SetData(std::span<const InventoryNetData> inventory, std::span<const AssetNetData> asset,
                 std::span<const FreeGambleNetData> gambleData);
    void SetData(const FreeGambleNetData& data);
    // Takes over the count that the server reports, without telling the listeners.
    void SetData(const AssetNetData& remaining);

    std::string ToString() const;

private:
    ItemData* Find(std::int64_t uid) const;
    const ItemData& Currency(int idNum) const;
    void Replace(int idNum, int count);

    std::vector<std::unique_ptr<ItemData>> itemDic;
    int level = 1;
    Listeners<int, int> onChange;
};
