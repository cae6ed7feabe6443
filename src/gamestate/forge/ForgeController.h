#pragma once

#include "engine/core/Action.h"
#include "gamestate/common/MVError.h"
#include "gamestate/forge/CraftItemUIData.h"
#include "gamestate/inventory/ItemBaseUIData.h"
#include "serverlink/packets/InventoryPackets.h"

#include <optional>

// The forge's rules: which recipes there are, what they need, whether one can be made now, and the command that makes
// it. A screen keeps one or makes it on the spot.
class ForgeController {
public:
    // The recipes by their position in the table.
    int craftItemCount() const;
    CraftItemUIData GetItemUIDataFromCount(int n) const;
    ItemCategoryType CraftType(int n) const { return GetItemUIDataFromCount(n).ItemCategoryType; }

    // By the recipe's id.
    CraftItemUIData GetItemUIData(int iDnum) const;
    // The first recipe that makes the item.
    std::optional<CraftItemUIData> GetCraftItemUIData(int itemId) const;
    bool IsItemInCraftTable(int itemId) const { return GetCraftItemUIData(itemId).has_value(); }
    // What can be made with the material.
    std::vector<ItemBaseUIData> GetPossibleCraftItem(int materialID) const;

    ItemBaseUIData GetItemBaseData(int id, int count) const { return {id, count}; }
    std::string GetResName(int id) const;
    int Materialcount(int id) const;

    // NotEnoughItem, InventoryOverflow, NotEnoughCurrency or Success: the first that applies.
    MVError CreatePossible(int idNum) const;
    int AllMaterialCount(int iDnum) const;
    // Success when there is room for one unit after so many have been used up, else InventoryOverflow.
    MVError IsInventoryFull(int materialCount) const;

    void MakeItem(int craftId, Action<> craftCompltePopUp);

private:
    void OnMakeItemSuccess(const MakeItemResPacket& answer);

    Action<> OnCraftCompleteCallback;
};
