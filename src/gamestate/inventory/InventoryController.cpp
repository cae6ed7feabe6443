/*
 * Answers the screens' questions about the inventory and carries out selling and the level
 * upgrade. The queries here read the InventoryManager and the tables on the spot and give back
 * copies, so a screen keeps no pointer into the stacks. A command stores its callback, sends a
 * request and changes no stack until the answer arrives; the success handler then applies what the
 * server reports and calls back last, when the inventory is up to date. The callback must be
 * stored before the send, since the copy that travels with the command carries it.
 */
#include "gamestate/inventory/InventoryController.h"

#include "engine/core/Format.h"
#include "foundation/resources/DataFault.h"
#include "gamestate/common/Lookup.h"
#include "serverlink/NetTask.h"

using namespace MV::Table;

int InventoryController::GetMaxLevel() const
{
    return InventoryTableLoader::Instance().Count();
}

int InventoryController::NextLevelMaxSlot() const
{
    const InventoryTableInfo* next = InventoryTableLoader::Instance().GetInfo(Level() + 1);
    return next ? next->slotCount : MaxSlot();
}

CurrencyData InventoryController::GetSellPrice(int id) const
{
    const ItemTableInfo* row = ItemTableLoader::Instance().GetInfo(id);
    return {RowOf<ItemTableLoader>(TypeCurrency::Gold), row ? row->iSellPrice : 0, TypeCurrency::Gold};
}

CurrencyData InventoryController::GetSellPrice(std::int64_t uid) const
{
    const ItemData* stack = Inventory().GetItem(uid);
    // A uid that is not held goes on as item id 0, so the fallback of the other overload serves
    // both.
    return GetSellPrice(stack ? stack->IdNum() : 0);
}

std::vector<ItemBaseUIData> InventoryController::GetInventoryList(ItemCategoryType mask) const
{
    return MapToList(Inventory().Select(mask), [](const ItemData* stack) { return ItemBaseUIData(*stack); });
}

std::optional<ItemBaseUIData> InventoryController::GetInventoryUIData(std::int64_t uid) const
{
    if (const ItemData* stack = Inventory().GetItem(uid))
        return ItemBaseUIData(*stack);
    return std::nullopt;
}

std::optional<ItemBaseUIData> InventoryController::GetItemUIData(int id, int count) const
{
    if (const ItemTableInfo* row = ItemTableLoader::Instance().GetInfo(id))
        return ItemBaseUIData(*row, count);
    return std::nullopt;
}

std::vector<ItemBaseUIData> InventoryController::GetUpgradeMaterialList() const
{
    std::vector<ItemBaseUIData> materials;
    // The cost of leaving a level stands in that level's own row, which UpgradePossible checks
    // too, so list and check agree. At level 3 the price of level 4 is read from row 3.
    for (const ItemInfo& entry : RowOf<InventoryTableLoader>(Level()).items)
        if (entry.idNum != 0)
            materials.emplace_back(RowOf<ItemTableLoader>(entry.idNum), entry.count);
    return materials;
}

void InventoryController::OnSellItem(int itemId, int count, std::int64_t itemUid, Action<> callback)
{
    OnSellItemCallback = std::move(callback);
    SellItemReqPacket request;
    request.requestData = {.itemId = itemId, .itemUid = itemUid, .itemCount = count};
    SendCommand(*this, request, &InventoryController::OnSellItemSuccess);
}

void InventoryController::OnSellItemSuccess(const SellItemResPacket& answer)
{
    const SellItemResData& sale = answer.returnData;
    // Item, count and proceeds come from the answer, not from the request or GetSellPrice, so the
    // held amounts follow the server.
    Inventory().RemoveFromStack(sale.sellItem.item_uid, sale.sellItem.item_count);
    Inventory().Add(sale.addedAssetData.id, sale.addedAssetData.count);
    OnSellItemCallback();
}

MVError InventoryController::UpgradePossible() const
{
    if (Level() >= GetMaxLevel())
        return MVError::MaxLevel;
    // The levels count up from 1, so the row count is the highest level and each level below it has a next.
    if (!InventoryTableLoader::Instance().GetInfo(Level() + 1)) {
        // A gap in the table is reported and then treated like the top level, which keeps
        // UpgradeLevel from sending.
        DataFault::Report(InventoryTableInfo::File, Format("there is no level {0} after {1}", Level() + 1, Level()));
        return MVError::MaxLevel;
    }
    return Inventory().IsEnough(RowOf<InventoryTableLoader>(Level()).items) ? MVError::Success : MVError::NotEnoughItem;
}

void InventoryController::UpgradeLevel(Action<MVError> onComplete)
{
    if (const MVError check = UpgradePossible(); check != MVError::Success) {
        onComplete(check);
        return;
    }
    OnUpgradeComplete = std::move(onComplete);
    SendCommand(*this, UpgradeInventoryReqPacket(), &InventoryController::OnUpgradeSuccess,
                &InventoryController::OnUpgradeFail);
}

void InventoryController::OnUpgradeSuccess(const UpgradeInventoryResPacket& answer)
{
    const UpgradeInventoryResData& upgrade = answer.returnData;
    // Checked before anything is taken: a level without a row would leave Max and the upgrade cost
    // with nothing to read.
    if (!InventoryTableLoader::Instance().GetInfo(upgrade.level))
        return ShowNetworkAlert({.code = NetErrorCode::INVALID_DATA});
    Inventory().Remove(upgrade.usedAssetData.id, upgrade.usedAssetData.count);
    Inventory().SetLevel(upgrade.level);
    OnUpgradeComplete(MVError::Success);
}

void InventoryController::OnUpgradeFail(const ResponseResult& result)
{
    OnUpgradeComplete(MVError::Fail);
    ShowNetworkAlert(result);
}
