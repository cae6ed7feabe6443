#pragma once

// The item icon of every grid: a picture in a slot, with a count that depends on what it is shown for and a tooltip
// with the item's name. Icons are recycled, so every fill starts from an empty one.

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "gamestate/inventory/InventoryController.h"

class Grid;
class Label;
class Sprite;

class InventoryItem : public Component {
    COMPONENT(InventoryItem, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Inventory/UIPanelItems";

    enum class ItemType {
        // The picture alone; a tap tells about the item.
        basic,
        // With the count held.
        inventory,
        // With what is held and needed, and a mark for enough or too few.
        upgrade,
        // With what is held and needed, and no slot.
        quest,
        // With its count, in a reward's slot.
        reward,
        // With a text, in a reward's slot.
        itemKey,
        // Like `basic`, with no slot.
        inventoryMakePossible
    };

    Ref<Label> itemCount;
    // Hidden by every fill; the screens that have a selection show it.
    Ref<Object> selectedSprite;
    std::optional<ItemBaseUIData> itemTable;

    // The edge length.
    void SetItemSize(int size);
    void SetItem(ItemBaseUIData table, ItemType type, std::string_view extraText = {});
    // Shows the count that its stack has now.
    void RefreshItem();
    void SetObjectClear();
    void SetItemToolTip();
    void ShowItemDetail();
    // Every fill sets these anew, so a screen adds its own afterwards.
    Listeners<>& OnClick() const;

    void OnCreate() override;

private:
    void ShowRequirement(const ItemBaseUIData& item, int owned);

    // All that is drawn, which is scaled as one.
    Ref<Object> face;
    Ref<Sprite> itemSprite;
    Ref<Label> itemNeedCount;
    Ref<Object> completeBackground;
    Ref<Object> completeMark;
    Ref<Sprite> backgroundSprite;
    InventoryController invenController;
};

// Makes the grid show one icon for each item, from the start of the scroll view that it may lie in. `adjust` is given
// each icon once it is filled.
void FillItemGrid(Grid& grid, const std::vector<ItemBaseUIData>& items, int size, InventoryItem::ItemType type,
                  const Action<InventoryItem&>& adjust = {});

// The same with what can be crafted from an item. Answers whether there is anything.
bool FillProductGrid(Grid& grid, int materialID, int size, InventoryItem::ItemType type,
                     const Action<InventoryItem&>& adjust = {});
