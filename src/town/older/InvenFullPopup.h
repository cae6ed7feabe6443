#pragma once

// The earlier forge's warning of a full bag, which no screen opens. Its button trades the forge for the bag.

#include "foundation/popups/MonoPopupBehaviour.h"

class InvenFullPopup : public MonoPopupBehaviour {
    COMPONENT(InvenFullPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Inventory/UIInvenFullPopup";

    void SetInfo(Action<> hideForge) { OnHideForge = std::move(hideForge); }

    void OnCreate() override;
    void OnDisable() override { OnHideForge = {}; }

private:
    void InvenManage();

    Ref<Button> invenManagerButton;
    Action<> OnHideForge;
};
