/*
 * Describes the recipes, tests whether one can be made, and has the server make it. CreatePossible
 * does the local tests; MakeItem sends its request without repeating them, so a screen should ask
 * first. The inventory changes only when the answer arrives, by the amounts that the server names
 * and not by those in the recipe's row.
 */
#include "gamestate/forge/ForgeController.h"

#include "engine/core/Capped.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/inventory/InventoryManager.h"
#include "serverlink/NetTask.h"

using namespace MV::Table;

namespace {

CraftItemUIData Describe(const CraftTableInfo& recipe)
{
    return {recipe, RowOf<ItemTableLoader>(recipe.iRewItemType)};
}

} // namespace

int ForgeController::craftItemCount() const
{
    return CraftTableLoader::Instance().Count();
}

// Here n counts through the table, which has craftItemCount rows, while GetItemUIData takes a
// recipe's id.
CraftItemUIData ForgeController::GetItemUIDataFromCount(int n) const
{
    return Describe(CraftTableLoader::Instance().Item(n));
}

CraftItemUIData ForgeController::GetItemUIData(int iDnum) const
{
    return Describe(RowOf<CraftTableLoader>(iDnum));
}

// Searches by product, not by recipe id. An item that no recipe makes gives nullopt.
std::optional<CraftItemUIData> ForgeController::GetCraftItemUIData(int itemId) const
{
    if (const auto* recipe = FindBy(CraftTableLoader::Instance().ToList(), itemId, &CraftTableInfo::iRewItemType))
        return Describe(*recipe);
    return std::nullopt;
}

// Lists the products of the recipes selected for this material, each shown with a count of 1.
std::vector<ItemBaseUIData> ForgeController::GetPossibleCraftItem(int materialID) const
{
    return MapToList(CraftTableLoader::Instance().Select(materialID), [](const CraftTableInfo* recipe) {
        return ItemBaseUIData(RowOf<ItemTableLoader>(recipe->iRewItemType), 1);
    });
}

std::string ForgeController::GetResName(int id) const
{
    return RowOf<ItemTableLoader>(id).strResName;
}

int ForgeController::Materialcount(int id) const
{
    return InventoryManager::Instance().CountOf(id);
}

// The order decides which error the player sees when several apply: materials first, then room,
// then gold.
MVError ForgeController::CreatePossible(int idNum) const
{
    const InventoryManager& inventory = InventoryManager::Instance();
    const CraftTableInfo& recipe = RowOf<CraftTableLoader>(idNum);
    if (!inventory.IsEnough(recipe.item))
        return MVError::NotEnoughItem;
    if (const MVError room = IsInventoryFull(AllMaterialCount(idNum)); room != MVError::Success)
        return room;
    return inventory.CheckPrice(TypeCurrency::Gold, recipe.iGoldFee);
}

// Adds up the units of the recipe's entries, not the number of different materials: counts of 3, 2
// and 0 give 5.
int ForgeController::AllMaterialCount(int iDnum) const
{
    int units = 0;
    for (const ItemInfo& material : RowOf<CraftTableLoader>(iDnum).item)
        units = CappedSum(units, material.count);
    return units;
}

// Reckons as if the materials had already gone, and wants a place left for the product. With a
// maximum of 50 and 3 units of material, a count of 50 passes, since 47 is below 50, and 53 does
// not. Without materials, a full inventory is refused.
MVError ForgeController::IsInventoryFull(int materialCount) const
{
    const InventoryManager& inventory = InventoryManager::Instance();
    return CappedDifference(inventory.Count(), materialCount) < inventory.Max() ? MVError::Success
                                                                                : MVError::InventoryOverflow;
}

// Stores the callback for the success handler, so one craft has to be answered before the next is
// sent. The product's id is read from the recipe and sent along.
void ForgeController::MakeItem(int craftId, Action<> craftCompltePopUp)
{
    OnCraftCompleteCallback = std::move(craftCompltePopUp);
    MakeItemReqPacket request;
    request.requestData = {.craftId = craftId, .itemId = RowOf<CraftTableLoader>(craftId).iRewItemType};
    SendCommand(*this, request, &ForgeController::OnMakeItemSuccess);
}

// The product is added before the materials and the fee are taken, so the inventory holds both for
// a moment. The callback comes last and finds the final amounts.
void ForgeController::OnMakeItemSuccess(const MakeItemResPacket& answer)
{
    const MakeItemResData& craft = answer.returnData;
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.Add(craft.rewardItem.item_id, craft.rewardItem.item_count, craft.rewardItem.item_uid);
    // Materials are taken from the very stacks the server names by uid, since one item may lie in
    // several stacks.
    for (const InventoryNetData& used : craft.usedItemGroup)
        inventory.RemoveFromStack(used.item_uid, used.item_count);
    inventory.Remove(craft.usedAssetData.id, craft.usedAssetData.count);
    OnCraftCompleteCallback();
}
