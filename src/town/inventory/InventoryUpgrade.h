#pragma once

// Offers the next larger bag: what it holds and what it costs. A refusal closes it along with its alert.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/inventory/InventoryController.h"

class Grid;
class Label;

class InventoryUpgrade : public MonoPopupBehaviour {
    COMPONENT(InventoryUpgrade, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Inventory/UIInvenUpgradePopup";

    // Told the slots gained, once the popup has closed.
    Action<int> onUpgradedCallback;

    void OnCreate() override;
    void OnEnable() override;

private:
    void InvenUpgrade();
    void OnUpgradeResult(MVError result);
    void Refuse(std::string_view key);

    Ref<Grid> gridView;
    Ref<Label> upgradeInfo;
    Ref<Button> upgradeBtn;
    InventoryController invenController;
    int increaseAmt = 0;
};
