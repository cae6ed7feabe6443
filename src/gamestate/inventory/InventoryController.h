#pragma once

#include "gamestate/common/MVError.h"
#include "gamestate/inventory/InventoryManager.h"
#include "gamestate/inventory/ItemBaseUIData.h"
#include "serverlink/packets/InventoryPackets.h"

#include <optional>

// The screens' way to the inventory: currencies, room, prices, selling and the upgrade to the next level. Like every
// controller it is a small value that a screen keeps or makes on the spot. A command takes a copy of it along, so the
// answer is applied whatever has become of the screen.
class InventoryController {
public:
    // Everything but the currencies.
    static constexpr ItemCategoryType Goods = ItemCategoryType::Potion | ItemCategoryType::Material |
                                              ItemCategoryType::Weapon | ItemCategoryType::Armor |
                                              ItemCategoryType::Accessory;

    const ItemData& Gold() const { return Inventory().Gold(); }
    const ItemData& Star() const { return Inventory().Heart(); }
    const ItemData& Energy() const { return Inventory().Potion(); }
    const ItemData& Gem() const { return Inventory().Crystal(); }
    const ItemData& Ticket() const { return Inventory().ThombTicket(); }
    const ItemData& GiftBoxTicket() const { return Inventory().GiftBoxTicket(); }
    const ItemData& ArtifactTicket() const { return Inventory().ArtifactTicket(); }

    int Level() const { return Inventory().Level(); }
    int GetMaxLevel() const;
    int Count() const { return Inventory().Count(); }
    int MaxSlot() const { return Inventory().Max(); }
    // MaxSlot at the highest level.
    int NextLevelMaxSlot() const;
    bool IsFull() const { return Inventory().IsFull(); }
    int GetItemCount(int id) const { return Inventory().CountOf(id); }

    // The price of one unit, by item id or by the uid of a held stack; 0 gold when there is no such item.
    CurrencyData GetSellPrice(int id) const;
    CurrencyData GetSellPrice(std::int64_t uid) const;
    int GetPrice(std::int64_t uid) const { return GetSellPrice(uid).Count(); }

    std::vector<ItemBaseUIData> GetInventoryList(ItemCategoryType mask) const;
    std::optional<ItemBaseUIData> GetInventoryUIData(std::int64_t uid) const;
    std::optional<ItemBaseUIData> GetItemUIData(int id, int count) const;
    // What the next upgrade costs.
    std::vector<ItemBaseUIData> GetUpgradeMaterialList() const;

    void SetOnChange(const InventoryManager::InvenDelegate& listener) const { Inventory().OnChange().Add(listener); }
    // Takes the Action that was set, or the component that bound it. A destroyed component leaves by itself.
    void RemoveOnChange(const auto& listener) const { Inventory().OnChange().Remove(listener); }

    void OnSellItem(int itemId, int count, std::int64_t itemUid, Action<> callback);

    // MaxLevel, NotEnoughItem or Success.
    MVError UpgradePossible() const;
    // `onComplete` is called once: at once with the check's refusal, or later with Success or Fail.
    void UpgradeLevel(Action<MVError> onComplete);

private:
    static InventoryManager& Inventory() { return InventoryManager::Instance(); }

    void OnSellItemSuccess(const SellItemResPacket& answer);
    void OnUpgradeSuccess(const UpgradeInventoryResPacket& answer);
    void OnUpgradeFail(const ResponseResult& result);

    Action<> OnSellItemCallback;
    Action<MVError> OnUpgradeComplete;
};
