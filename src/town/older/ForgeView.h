#pragma once

// The forge's earlier form, a list of recipe rows under five tabs, which no screen opens. Its tabs only empty the list;
// rows are added one at a time by CreateCraftList.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/forge/ForgeController.h"

class Grid;
class Label;
class ScrollView;

class ForgeView : public MonoPopupBehaviour {
    COMPONENT(ForgeView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Forge/UIForge";

    enum class ForgeButtonEnum {
        BUTOON_DEFAULT,
        BUTTON_WEAPON,
        BUTTON_ARMOR,
        BUTTON_ACCESSORY,
        BUTTON_GOODS,
        BUTTON_QUEST
    };

    // The rows' order: what can be made now comes first, then by category, then by recipe.
    static int PossibleItemSort(const Object& a, const Object& b);

    void OnWeaponButtonCallback() { OpenTab(ForgeButtonEnum::BUTTON_WEAPON); }
    void OnArmorButtonCallback() { OpenTab(ForgeButtonEnum::BUTTON_ARMOR); }
    void OnAccessoryButtonCallback() { OpenTab(ForgeButtonEnum::BUTTON_ACCESSORY); }
    void OnMaterialButtonCallback() { OpenTab(ForgeButtonEnum::BUTTON_GOODS); }
    void OnQuestButtonCallback() { OpenTab(ForgeButtonEnum::BUTTON_QUEST); }
    void RefreshUI();
    // Empties the list.
    void CreateItemSlot();
    // Adds the row of the recipe at that position in the table.
    void CreateCraftList(int count);
    // There is nothing to load: the rows ask the controller.
    void LoadData() {}

    void OnCreate() override;
    void OnEnable() override;

private:
    void OpenTab(ForgeButtonEnum tab);
    void ShowTab(ForgeButtonEnum tab, Button& button, Label& caption, std::string_view key) const;
    void CreatePossibleRefresh();
    void CreatePossibleQuestItemUI();

    Ref<ScrollView> scrollView;
    Ref<Grid> gridView;
    Ref<Button> weaponButton;
    Ref<Button> armorButton;
    Ref<Button> accessoryButton;
    Ref<Button> materialButton;
    Ref<Button> questItemButton;
    Ref<Label> questItemLabel;
    Ref<Label> possibleQuestItemLabel;
    ForgeButtonEnum forgeButtonEnum = ForgeButtonEnum::BUTOON_DEFAULT;
    ForgeController forgeController;
};
