#pragma once

// Celebrates an item fresh from the forge, and shows what it can go into next.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/forge/CraftItemUIData.h"

class Grid;
class Label;

class CompletePopUpView : public MonoPopupBehaviour {
    COMPONENT(CompletePopUpView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Forge/UIForgeCraftSuccessPopUp";

    void SetInfo(const CraftItemUIData& itemUIData);

private:
    Ref<Sprite> itemSprite;
    Ref<Grid> craftItemGrid;
    Ref<Label> itemNameLabel;
    Ref<Label> noCraftItemLabel;
};
