#pragma once

// One recipe in the earlier forge's list: its product, its materials and its fee. Its button checks the gold but
// crafts nothing.

#include "engine/scene/Component.h"
#include "gamestate/forge/ForgeController.h"

class Button;
class Label;
class Sprite;

class CraftItemSlot : public Component {
    COMPONENT(CraftItemSlot, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Forge/UICraftSlotItem";

    int iDnum() const { return craftItemUidata.iDnum; }
    int rwdItemID() const { return craftItemUidata.RwdItemID; }
    ItemCategoryType ItemType() const { return craftItemUidata.ItemCategoryType; }
    // Whether the recipe could be made when the row was filled.
    bool IsCreate() const { return isCreate; }

    virtual void SetInfo(const CraftItemUIData& data);
    // Has the forge that it lies in redraw itself.
    virtual void Refresh();
    // Shows what is held of each material, and blocks the row if any is short.
    void PossibleCreateItem();
    void CreateItem();
    void OnMaterialInfoCallback(int matID);
    void CraftCompletePopUp();

    void OnCreate() override;

private:
    void SetBlocked(bool isBlocked);

    Ref<Sprite> finishedItemSprite;
    Ref<Sprite> blockSprite;
    std::vector<Ref<Button>> materialButton;
    std::vector<Ref<Sprite>> checkSpriteList;
    Ref<Button> craftButton;
    Ref<Sprite> craftInactiveButton;
    Ref<Label> goldLabel;
    Ref<Label> craftItemLabel;

    // Its recipe id is 0 until the row is filled.
    CraftItemUIData craftItemUidata;
    ForgeController forgeController;
    bool isCreate = false;
};
