#pragma once

// Tells what can be made from an item, and leads to where it comes from: its recipe, or the stages that drop it. How
// the recipe is reached is up to whoever opens it.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/forge/ForgeController.h"

class Grid;
class Label;

class ItemDetailPopup : public MonoPopupBehaviour {
    COMPONENT(ItemDetailPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Forge/UIForgeItemInfoPopUp";

    // With the buttons that apply, or in a shorter window without any.
    enum class PopupType { Material, Craft };

    // Opens it for a material. The make button closes it and runs the action.
    static void Open(const ItemBaseUIData& itemInfo, Action<> onMake);

    void SetInfo(const ItemBaseUIData& itemInfo, PopupType type);
    void SetAction(Action<> action) { onMake = std::move(action); }

    void OnCreate() override;
    void OnDisable() override { onMake = {}; }

private:
    void UIClear();
    void MakeCraftItems(int materialID, PopupType type);
    void MakeButtonClick();
    void DungeonButtonClick();

    Ref<Sprite> materialSprite;
    Ref<Label> materialName;
    Ref<Grid> craftItemGrid;
    Ref<Grid> buttonGrid;
    Ref<Label> noCraftItemLabel;
    Ref<Sprite> backgroundSprite;
    Ref<Button> makeButton;
    Ref<Button> dungeonButton;

    Action<> onMake;
    ForgeController forgeController;
    int curItemID = 0;
};
