#pragma once

// The earlier forge's view of one item, between what it is made from and what it goes into. It remembers the items
// shown before, for its back button.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/inventory/InventoryController.h"

class Grid;
class Label;

class CreateItemView : public MonoPopupBehaviour {
    COMPONENT(CreateItemView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Forge/UIItemCreatePopup";

    void SetInfo(int itemID);
    void OnBackButtonClick();

    void OnCreate() override;
    void OnDisable() override { itemPopupList.clear(); }

private:
    void MakeCraftItems(int materialID);
    void MakeMaterialItems(int itemID);

    Ref<Sprite> itemSprite;
    Ref<Sprite> itemPreviewSprite;
    Ref<Label> itemName;
    // What the item goes into.
    Ref<Object> craftItemArrow;
    Ref<Grid> materialGrid;
    // What it is made from.
    Ref<Object> metarialItemArrow;
    Ref<Grid> craftItemGrid;
    Ref<Button> backButton;

    ForgeController forgeController;
    InventoryController invenController;
    // The items shown so far, the present one last.
    std::vector<ItemBaseUIData> itemPopupList;
};
