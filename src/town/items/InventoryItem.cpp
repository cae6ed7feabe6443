/*
 * Draws an item in a slot and adapts the slot to the purpose it is shown for. SetItem empties the
 * icon, keeps the item in itemTable, switches on the parts that its type needs and finally sets
 * the tooltip. RefreshItem and ShowItemDetail later work from that stored item. The two grid
 * functions at the end size and fill a whole set of icons, then let the caller adjust each one.
 */
#include "town/items/InventoryItem.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "foundation/widgets/RefillGrid.h"
#include "itemviews/ItemToolTip.h"
#include "town/forge/ForgeNewView.h"
#include "town/items/ItemDetailPopup.h"

namespace {

constexpr std::string_view RewardBox = "wd_itemboxs";

void Show(Label& label, std::string_view text)
{
    label.SetActive(true);
    label.SetText(text);
}

} // namespace

DEFINE_COMPONENT(InventoryItem, face, itemSprite, itemCount, itemNeedCount, selectedSprite, completeBackground,
                 completeMark, backgroundSprite)

void InventoryItem::OnCreate()
{
    itemSprite->SetSprite("item_c_question");
}

void InventoryItem::SetItemSize(int size)
{
    GetObject().SetSize(Vec2(static_cast<float>(size)));
    // Scales the drawn part to the new slot instead of resizing its pieces: a face 100 wide in a
    // slot of 80 gets the scale 0.8.
    face->SetLocalScale(GetObject().Size() / face->Size());
}

void InventoryItem::SetItem(ItemBaseUIData table, ItemType type, std::string_view extraText)
{
    // Must come first: the cases below only switch on what they need, so counts, marks and tap
    // listeners of the previous item would otherwise remain.
    SetObjectClear();
    itemTable = std::move(table);
    itemSprite->SetSprite(itemTable->ResName);
    const int owned = invenController.GetItemCount(itemTable->ItemID);

    switch (type) {
    case ItemType::inventoryMakePossible: backgroundSprite->SetActive(false); [[fallthrough]];
    // Only this case and the one falling into it get a tap action here; for other types the screen
    // adds its own.
    case ItemType::basic: OnClick().Add(Bind(&InventoryItem::ShowItemDetail)); break;
    case ItemType::reward: backgroundSprite->SetSprite(RewardBox); [[fallthrough]];
    case ItemType::inventory: Show(*itemCount, ToText(itemTable->Count)); break;
    case ItemType::upgrade: ShowRequirement(*itemTable, owned); break;
    case ItemType::quest:
        backgroundSprite->SetActive(false);
        Show(*itemCount, HaveNeedText(owned, itemTable->Count));
        break;
    case ItemType::itemKey:
        backgroundSprite->SetSprite(RewardBox);
        Show(*itemCount, extraText);
        break;
    default: return;
    }
    SetItemToolTip();
}

void InventoryItem::ShowRequirement(const ItemBaseUIData& item, int owned)
{
    const int needed = item.Count;
    // A purse is too long a number for a slot.
    const bool isGold = item.ItemID == TypeCurrency::Gold;
    Show(*itemNeedCount, isGold ? ToText(needed) : HaveNeedText(owned, needed));
    // Exactly one of the two marks shows. With 5 needed, 4 owned shows the background and 5 owned
    // shows the mark.
    completeBackground->SetActive(owned < needed);
    completeMark->SetActive(owned >= needed);
}

void InventoryItem::RefreshItem()
{
    // An icon without an item, or whose stack is no longer held, keeps what it shows.
    if (auto held = itemTable ? invenController.GetInventoryUIData(itemTable->Uid) : std::nullopt) {
        itemTable = std::move(held);
        itemCount->SetText(ToText(itemTable->Count));
    }
}

void InventoryItem::SetObjectClear()
{
    OnClick().Clear();
    backgroundSprite->SetActive(true);
    backgroundSprite->SetSprite("itembox");
    itemSprite->SetActive(true);
    itemSprite->SetSprite("item_blank");
    selectedSprite->SetActive(false);
    completeBackground->SetActive(false);
    completeMark->SetActive(false);
    itemNeedCount->SetActive(false);
    itemCount->SetActive(false);
    Get<ItemToolTip>()->SetEnabled(false);
}

void InventoryItem::SetItemToolTip()
{
    if (!itemTable)
        return;
    ItemToolTip& toolTip = *Get<ItemToolTip>();
    toolTip.SetEnabled(true);
    toolTip.SetInfo(*itemTable);
}

void InventoryItem::ShowItemDetail()
{
    if (!itemTable)
        return;
    // The action keeps the id, since closing the screen frees this icon for any other grid.
    ItemDetailPopup::Open(*itemTable, [itemID = itemTable->ItemID] {
        // MakeButtonClick has already hidden the detail popup when this runs, so the Pop is meant
        // for the screen below it.
        MonoPopupBehaviour::Pop();
        ForgeNewView::OpenAt(itemID);
    });
}

Listeners<>& InventoryItem::OnClick() const
{
    return Get<Button>()->onClick;
}

void FillItemGrid(Grid& grid, const std::vector<ItemBaseUIData>& items, int size, InventoryItem::ItemType type,
                  const Action<InventoryItem&>& adjust)
{
    RefillGrid<InventoryItem>(grid, InventoryItem::Path, items, [&](InventoryItem& icon, const ItemBaseUIData& item) {
        icon.SetItemSize(size);
        icon.SetItem(item, type);
        // Runs after SetItem, whose clearing would undo a listener or selection set earlier.
        adjust(icon);
    });
    if (auto* scrollView = grid.GetObject().GetInParents<ScrollView>())
        scrollView->ResetPosition();
}

bool FillProductGrid(Grid& grid, int materialID, int size, InventoryItem::ItemType type,
                     const Action<InventoryItem&>& adjust)
{
    const std::vector<ItemBaseUIData> products = ForgeController().GetPossibleCraftItem(materialID);
    FillItemGrid(grid, products, size, type, adjust);
    return !products.empty();
}
