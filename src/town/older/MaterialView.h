#pragma once

// An earlier popup that shows a material with a list of items, and an earlier icon that describes its item while it is
// held. No screen uses either.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/inventory/ItemBaseUIData.h"

class DescriptionTooltip;
class Grid;
class Label;
class UIButtonEx;

class MaterialView : public MonoPopupBehaviour {
    COMPONENT(MaterialView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Forge/UIMaterialPopUp";

    void SetInfo(const ItemBaseUIData& itemData, const std::vector<ItemBaseUIData>& dataList);

private:
    Ref<Sprite> materialSprite;
    Ref<Label> materialName;
    Ref<Grid> gridView;
};

class MaterialSlot : public Component {
    COMPONENT(MaterialSlot, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Forge/UIMaterialSlot";

    void SetInfo(const ItemBaseUIData& uiData);

private:
    void ShowDescription(bool isShown);

    Ref<UIButtonEx> rwdItemButton;
    OptionalRef<DescriptionTooltip> descTooltip;
    std::string descText;
};
