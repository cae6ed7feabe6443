/*
 * Lets the player pick a recipe from a tab's grid, shows its materials and price, and orders the
 * craft. Selections come together in ItemListClick, which leads to SetCraftItemUI; the recipe
 * stored there in craftItemUidata is what crafting, tinting and drilling down work on, and
 * changing tabs empties it. Drilling down into a material pushes the present recipe onto
 * itemPopupList, and the back button pops it. After a craft the result popup leads to
 * RefreshCraftUI, which redraws the recipe or closes the forge once a quest is met.
 */
#include "town/forge/ForgeNewView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "town/forge/CompletePopUpView.h"
#include "town/items/InventoryItem.h"
#include "town/items/ItemDetailPopup.h"

namespace {

constexpr int IconSize = 130;
constexpr int ScrollSteps = 10;
constexpr std::string_view Scrolling = "MoveScrollView";

void Highlight(const Button& tab, bool isChosen)
{
    tab.GetObject().Child(0).SetActive(isChosen);
}

} // namespace

DEFINE_COMPONENT(ForgeNewView, goodsButton, weaponButton, armorButton, accessoryButton, craftItemSprite, craftItemLabel,
                 hint, materialList, backButton, itemPreviewSprite, craftButton, craftDisableButton, goldLabel,
                 scrollView, gridView, lastSelectedObj, flowState)

ForgeNewView* ForgeNewView::OpenAt(int itemID)
{
    auto* forge = Create<ForgeNewView>(Path);
    // Selecting here sets flowState, which keeps OnStart from opening the goods tab over the
    // choice.
    if (const auto recipe = ForgeController().GetCraftItemUIData(itemID); forge && recipe)
        forge->ItemListClick(*recipe);
    return forge;
}

void ForgeNewView::OnCreate()
{
    Base::OnCreate();
    goodsButton->onClick.Add(Bind(&ForgeNewView::OnGoodsButtonCallback));
    weaponButton->onClick.Add(Bind(&ForgeNewView::OnWeaponButtonCallback));
    armorButton->onClick.Add(Bind(&ForgeNewView::OnArmorButtonCallback));
    accessoryButton->onClick.Add(Bind(&ForgeNewView::OnAccessoryButtonCallback));
    backButton->onClick.Add(Bind(&ForgeNewView::OnBackButtonClick));
    craftButton->onClick.Add(Bind(&ForgeNewView::MakeItem));
    craftDisableButton->SetEnabled(false);
    // Gold can be bought without leaving the forge.
    InventoryController().SetOnChange(Bind([this](int /*idNum*/, int /*count*/) { TintCraftButton(); }));
}

void ForgeNewView::OnEnable()
{
    Base::OnEnable();
    // A reused screen is drawn once before it starts.
    ButtonUIReset();
    MVResource::DestroyChildren(gridView->GetObject());
}

void ForgeNewView::OnStart()
{
    if (!std::exchange(flowState, false))
        OnGoodsButtonCallback();
}

Button* ForgeNewView::TabOf(ItemCategoryType category) const
{
    switch (category) {
    case ItemCategoryType::Material: return goodsButton.Get();
    case ItemCategoryType::Weapon: return weaponButton.Get();
    case ItemCategoryType::Armor: return armorButton.Get();
    case ItemCategoryType::Accessory: return accessoryButton.Get();
    default: return nullptr;
    }
}

void ForgeNewView::OpenTab(ItemCategoryType category)
{
    // The reset darkens all four tabs, so it must come before the highlight.
    ButtonUIReset();
    Highlight(*TabOf(category), true);
    CreateItemSlot(category);
}

void ForgeNewView::ButtonUIReset()
{
    ClearCraftUI();
    backButton->SetActive(false);
    for (const Ref<Button>& tab : {goodsButton, weaponButton, armorButton, accessoryButton})
        Highlight(*tab, false);
    // The icon is about to be recycled, and may serve another screen by the next selection.
    lastSelectedObj = nullptr;
    // A glide towards an icon of the old list would go on moving the new one.
    StopRoutine(Scrolling);
}

void ForgeNewView::CreateItemSlot(ItemCategoryType category)
{
    // Two lists in step: entry n of products is what entry n of recipes yields.
    std::vector<CraftItemUIData> recipes;
    std::vector<ItemBaseUIData> products;
    for (int index = 0; index < forgeController.craftItemCount(); ++index) {
        if (forgeController.CraftType(index) != category)
            continue;
        recipes.push_back(forgeController.GetItemUIDataFromCount(index));
        products.push_back(forgeController.GetItemBaseData(recipes.back().RwdItemID, 0));
    }
    // Relies on FillItemGrid visiting the icons once each, in the order of products; every icon
    // then keeps its own copy of the recipe.
    auto next = recipes.begin();
    FillItemGrid(*gridView, products, IconSize, InventoryItem::ItemType::basic, [&](InventoryItem& icon) {
        icon.OnClick().Set(Bind([this, recipe = *next++, &icon] { ItemListClick(recipe, &icon); }));
    });
}

void ForgeNewView::ItemListClick(CraftItemUIData craftData, InventoryItem* obj)
{
    // A tapped icon lies in the open tab already, and the tap breaks off the trail and the quest.
    if (obj) {
        ForgetTrail();
    } else {
        // OpenTab dereferences what TabOf returns, so a category without a tab has to stop here.
        if (!TabOf(craftData.ItemCategoryType))
            return;
        OpenTab(craftData.ItemCategoryType);
        obj = IconOf(craftData.RwdItemID);
        if (craftData.ItemCategoryType != ItemCategoryType::Accessory)
            MoveScrollViewToItem(craftData.RwdItemID);
        flowState = true;
    }
    // OpenTab has emptied this on the other path, so it unmarks an icon only after a tap.
    if (lastSelectedObj)
        lastSelectedObj->selectedSprite->SetActive(false);
    lastSelectedObj = obj;
    if (obj)
        obj->selectedSprite->SetActive(true);
    SetCraftItemUI(std::move(craftData));
}

InventoryItem* ForgeNewView::IconOf(int itemID) const
{
    for (InventoryItem* icon : gridView->GetObject().GetAllInChildren<InventoryItem>())
        if (icon->itemTable && icon->itemTable->ItemID == itemID)
            return icon;
    return nullptr;
}

void ForgeNewView::MoveScrollViewToItem(int itemID)
{
    const InventoryItem* icon = IconOf(itemID);
    if (!icon)
        return;
    const auto heightOf = [this](int icons) {
        const int wholeRows = icons / gridView->maxPerLine;
        return gridView->cell.y * static_cast<float>(wholeRows);
    };
    // Only whole rows above the icon count: with 4 to a line, index 9 gives 9 / 4 = 2 rows, so the
    // offset is two cell heights.
    const float offset = heightOf(icon->GetObject().SiblingIndex());
    const float excess = heightOf(gridView->GetObject().ChildCount()) - scrollView->GetObject().Size().y;
    RestartRoutine(Scrolling, MoveScrollView(excess > 0 ? std::min(offset, excess) : offset));
}

// Spreads the distance evenly over ten frames: a row of 280 moves the list by 28 a frame.
Routine ForgeNewView::MoveScrollView(float row)
{
    for (int step = 0; step < ScrollSteps; ++step) {
        scrollView->MoveBy(row / ScrollSteps);
        co_await NextFrame();
    }
}

void ForgeNewView::ClearCraftUI()
{
    backButton->SetActive(!itemPopupList.empty());
    for (const Ref<Button>& slot : materialList)
        slot->SetActive(false);
    craftItemSprite->SetSprite("item_blank");
    craftItemLabel->SetText("");
    goldLabel->SetText("");
    hint->SetActive(true);
    craftDisableButton->SetActive(false);
    craftButton->SetActive(true);
    craftButton->SetEnabled(false);
    craftItemUidata.reset();
}

// The parameter has to be a copy: RefreshCraftUI passes craftItemUidata itself, which ClearCraftUI
// empties before the new value goes in.
void ForgeNewView::SetCraftItemUI(CraftItemUIData craftData)
{
    ClearCraftUI();
    const CraftItemUIData& recipe = craftItemUidata.emplace(std::move(craftData));
    hint->SetActive(false);
    craftItemSprite->SetSprite(forgeController.GetResName(recipe.RwdItemID));
    craftItemLabel->SetText(forgeController.GetItemBaseData(recipe.RwdItemID, 0).ItemName);
    goldLabel->SetText(ToText(recipe.Gold));

    bool hasMaterials = true;
    // An id of 0 marks an unused slot, which stays hidden. ShowMaterial runs for the remaining
    // ones even after a shortage is known, because it also draws the slot. at() throws if a recipe
    // has a material beyond the last slot.
    for (std::size_t i = 0; i < recipe.Material.size(); ++i)
        if (recipe.Material[i].idNum != 0 && !ShowMaterial(*materialList.at(i), recipe.Material[i]))
            hasMaterials = false;

    craftDisableButton->SetActive(!hasMaterials);
    craftButton->SetActive(hasMaterials);
    craftButton->SetEnabled(hasMaterials);
    TintCraftButton();
}

void ForgeNewView::TintCraftButton()
{
    // Also runs on inventory changes with no recipe chosen, and then nothing counts as lacking. At
    // a price of 500, 499 gold tints the button and 500 does not.
    const bool lacksGold = craftItemUidata && InventoryController().Gold().Count() < craftItemUidata->Gold;
    craftButton->SetNormalColor(lacksGold ? craftButton->DisabledColor() : Color());
}

bool ForgeNewView::ShowMaterial(Button& slot, const MV::Table::ItemInfo& material)
{
    const int held = forgeController.Materialcount(material.idNum);
    const bool isEnough = held >= material.count;
    slot.SetActive(true);
    slot.SetNormalSprite(forgeController.GetResName(material.idNum));
    // Set, not Add: the slots serve one recipe after another, and the handlers of older materials
    // would pile up.
    slot.onClick.Set(
        Bind([this, item = forgeController.GetItemBaseData(material.idNum, 0)] { MaterialItemClick(item); }));
    slot.GetObject().GetInChildren<Label>()->SetText(
        Format("{0}{1}/{2}[-]", EnoughColor(isEnough), held, material.count));
    return isEnough;
}

void ForgeNewView::MakeItem()
{
    if (!craftItemUidata)
        return;
    switch (forgeController.CreatePossible(craftItemUidata->iDnum)) {
    case MVError::InventoryOverflow: ShowAlert(AlertPath::BasicAlert, "FORGE_FULL"); break;
    case MVError::NotEnoughCurrency: ShowAlert(AlertPath::BasicAlert, "COM_00005"); break;
    default:
        // Blocks a second order while the first is under way; SetCraftItemUI decides on the button
        // again.
        craftButton->SetEnabled(false);
        forgeController.MakeItem(craftItemUidata->iDnum, Bind(&ForgeNewView::OnCraftComplteCallback));
    }
}

void ForgeNewView::OnCraftComplteCallback()
{
    // Opening another tab while the craft was under way empties the selection.
    if (!craftItemUidata)
        return;
    if (auto* result = Create<CompletePopUpView>(CompletePopUpView::Path, Bind(&ForgeNewView::RefreshCraftUI)))
        result->SetInfo(*craftItemUidata);
}

void ForgeNewView::RefreshCraftUI()
{
    if (!craftItemUidata)
        return;
    // The craft has used up materials, so unless the quest is met the counts are drawn anew.
    if (questFootStep && InventoryController().GetItemCount(questFootStep->RequestID) >= questFootStep->RequestValue)
        Hide();
    else
        SetCraftItemUI(*craftItemUidata);
}

void ForgeNewView::MaterialItemClick(const ItemBaseUIData& itemData)
{
    ItemDetailPopup::Open(itemData, Bind([this, materialID = itemData.ItemID] { DrillDown(materialID); }));
}

void ForgeNewView::DrillDown(int materialID)
{
    const std::optional<CraftItemUIData> recipe = forgeController.GetCraftItemUIData(materialID);
    if (!recipe || !craftItemUidata)
        return;
    // Must come before ItemListClick, whose OpenTab empties craftItemUidata. Going from a sword to
    // its ingot and on to the ore leaves sword, ingot here, and the back button then returns to
    // the ingot.
    itemPopupList.push_back(*craftItemUidata);
    ShowPreview();
    ItemListClick(*recipe);
}

void ForgeNewView::OnBackButtonClick()
{
    PlaySoundCloseButton();
    if (itemPopupList.empty())
        return;
    // Copied before the pop destroys it, and popped before ItemListClick, which shows the back
    // button only while the trail has steps left.
    const CraftItemUIData previous = itemPopupList.back();
    itemPopupList.pop_back();
    ItemListClick(previous);
    ShowPreview();
}

void ForgeNewView::ShowPreview()
{
    itemPreviewSprite->SetEnabled(!itemPopupList.empty());
    if (!itemPopupList.empty())
        itemPreviewSprite->SetSprite(itemPopupList.back().ItemResName);
}

// Also runs when the screen is disabled, so that a reused one starts without a trail.
void ForgeNewView::ForgetTrail()
{
    itemPopupList.clear();
    questFootStep.reset();
    flowState = false;
}
