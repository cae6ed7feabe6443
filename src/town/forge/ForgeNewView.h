#pragma once

// The forge: the recipes of four categories, and a pane with what the chosen one needs. A material that is itself
// crafted leads on to its own recipe, and the back button retraces those steps.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/quests/QuestUIData.h"

class Grid;
class InventoryItem;
class Label;
class ScrollView;

class ForgeNewView : public MonoPopupBehaviour {
    COMPONENT(ForgeNewView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Forge/UIForgeNew";

    // Opens it at the recipe that makes the item, or on the goods tab when there is none.
    static ForgeNewView* OpenAt(int itemID);

    // Selects a recipe. `obj` is the icon that was tapped; without one, the recipe's tab is opened and scrolled to it.
    void ItemListClick(CraftItemUIData craftData, InventoryItem* obj = nullptr);
    // The forge closes after the craft that meets this requirement, unless the player has turned to another recipe.
    void SetQuestFootStep(const QuestUIData& questData) { questFootStep = questData; }
    void MakeItem();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { ForgetTrail(); }

private:
    void OnGoodsButtonCallback() { OpenTab(ItemCategoryType::Material); }
    void OnWeaponButtonCallback() { OpenTab(ItemCategoryType::Weapon); }
    void OnArmorButtonCallback() { OpenTab(ItemCategoryType::Armor); }
    void OnAccessoryButtonCallback() { OpenTab(ItemCategoryType::Accessory); }
    // Null for a category that has no tab.
    Button* TabOf(ItemCategoryType category) const;
    void OpenTab(ItemCategoryType category);
    void ButtonUIReset();
    void CreateItemSlot(ItemCategoryType category);
    InventoryItem* IconOf(int itemID) const;
    void MoveScrollViewToItem(int itemID);
    Routine MoveScrollView(float row);

    void ClearCraftUI();
    void SetCraftItemUI(CraftItemUIData craftData);
    // Without the gold it only looks disabled, so that a tap can say what is missing.
    void TintCraftButton();
    // Answers whether enough of it is held.
    bool ShowMaterial(Button& slot, const MV::Table::ItemInfo& material);
    void OnCraftComplteCallback();
    void RefreshCraftUI();

    void MaterialItemClick(const ItemBaseUIData& itemData);
    void DrillDown(int materialID);
    void OnBackButtonClick();
    void ShowPreview();
    // Drops how the player came to the present recipe.
    void ForgetTrail();

    // A tab's first child is its highlight.
    Ref<Button> goodsButton;
    Ref<Button> weaponButton;
    Ref<Button> armorButton;
    Ref<Button> accessoryButton;
    Ref<Sprite> craftItemSprite;
    Ref<Label> craftItemLabel;
    // Shown while no recipe is selected.
    Ref<Object> hint;
    std::vector<Ref<Button>> materialList;
    Ref<Button> backButton;
    Ref<Sprite> itemPreviewSprite;
    Ref<Button> craftButton;
    // Takes the craft button's place while materials are short.
    Ref<Button> craftDisableButton;
    Ref<Label> goldLabel;
    Ref<ScrollView> scrollView;
    Ref<Grid> gridView;

    ForgeController forgeController;
    OptionalRef<InventoryItem> lastSelectedObj;
    std::optional<CraftItemUIData> craftItemUidata;
    // The opener has chosen a recipe, so the first frame leaves the tabs alone.
    bool flowState = false;
    std::optional<QuestUIData> questFootStep;
    // The recipes that the back button returns to, the nearest last.
    std::vector<CraftItemUIData> itemPopupList;
};
