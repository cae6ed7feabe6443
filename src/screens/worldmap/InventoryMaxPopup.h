#pragma once

// Warns before a run that the inventory has no room for its rewards. The player makes room first or starts anyway; the
// stage select says what either means.

#include "foundation/popups/MonoPopupBehaviour.h"

class InventoryMaxPopup : public MonoPopupBehaviour {
    COMPONENT(InventoryMaxPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIInventoryMaxPopup";

    // Each runs after the popup has closed. An empty action is ignored.
    void SetActionStart(Action<> action);
    void SetActionIneventory(Action<> action);

    void OnCreate() override;

private:
    void OnButtonStart();
    void OnButtonIneventory();

    Ref<Button> buttonStart;
    Ref<Button> buttonInventory;
    Action<> actionStart;
    Action<> actionInventory;
};
