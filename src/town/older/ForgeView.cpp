/*
 * Runs the tabs of the recipe list. Each tab's callback leads to OpenTab, which stores the choice,
 * restyles the five buttons and empties the list; enabling the view does the same for the quest
 * tab. CreateCraftList adds one row per call, and the grid orders rows by PossibleItemSort, which
 * OnCreate gives it. RefreshUI opens the stored tab again, so it empties the list too.
 */
#include "town/older/ForgeView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/resources/MVResource.h"
#include "foundation/text/Texts.h"
#include "town/older/CraftItemSlot.h"

#include <tuple>

namespace {

Label& CaptionOf(const Button& tab)
{
    // The tab must have a Label beneath it. The quest tab does not come through here, as it has a
    // caption reference of its own.
    return *tab.GetObject().GetInChildren<Label>();
}

} // namespace

DEFINE_COMPONENT(ForgeView, scrollView, gridView, weaponButton, armorButton, accessoryButton, materialButton,
                 questItemButton, questItemLabel, possibleQuestItemLabel, forgeButtonEnum)

int ForgeView::PossibleItemSort(const Object& a, const Object& b)
{
    const auto* first = a.Get<CraftItemSlot>();
    const auto* second = b.Get<CraftItemSlot>();
    // An object without a CraftItemSlot goes last: if just the first lacks one, 1 - 0 is positive.
    // Two such objects tie at 0.
    if (!first || !second)
        return !first - !second;
    // False orders before true, so IsCreate is negated to bring the rows that can be made to the
    // front.
    const auto rank = [](const CraftItemSlot& row) { return std::tuple(!row.IsCreate(), row.ItemType(), row.iDnum()); };
    // Turns the comparison into -1, 0 or 1. If only the first row can be made, its rank is the
    // smaller, and 0 - 1 gives -1.
    return (rank(*first) > rank(*second)) - (rank(*first) < rank(*second));
}

void ForgeView::OnCreate()
{
    Base::OnCreate();
    weaponButton->onClick.Add(Bind(&ForgeView::OnWeaponButtonCallback));
    armorButton->onClick.Add(Bind(&ForgeView::OnArmorButtonCallback));
    accessoryButton->onClick.Add(Bind(&ForgeView::OnAccessoryButtonCallback));
    materialButton->onClick.Add(Bind(&ForgeView::OnMaterialButtonCallback));
    questItemButton->onClick.Add(Bind(&ForgeView::OnQuestButtonCallback));
    gridView->customSort = PossibleItemSort;
}

void ForgeView::OnEnable()
{
    Base::OnEnable();
    CreatePossibleQuestItemUI();
    OnQuestButtonCallback();
}

void ForgeView::OpenTab(ForgeButtonEnum tab)
{
    using enum ForgeButtonEnum;
    PlaySoundCloseButton();
    // Stored before the ShowTab calls, since each compares its own tab with this field.
    forgeButtonEnum = tab;
    ShowTab(BUTTON_WEAPON, *weaponButton, CaptionOf(*weaponButton), "FORGE_004");
    ShowTab(BUTTON_ARMOR, *armorButton, CaptionOf(*armorButton), "FORGE_005");
    ShowTab(BUTTON_ACCESSORY, *accessoryButton, CaptionOf(*accessoryButton), "FORGE_006");
    ShowTab(BUTTON_GOODS, *materialButton, CaptionOf(*materialButton), "FORGE_007");
    ShowTab(BUTTON_QUEST, *questItemButton, *questItemLabel, "FORGE_013");
    CreateItemSlot();
}

void ForgeView::ShowTab(ForgeButtonEnum tab, Button& button, Label& caption, std::string_view key) const
{
    // The chosen tab turns yellow and its button is disabled, so a tap cannot open it again.
    const bool isChosen = tab == forgeButtonEnum;
    caption.SetText(Format(isChosen ? "[ffec5d]{0}[-]" : "[ffffff]{0}[-]", TextOf(key)));
    button.SetEnabled(!isChosen);
}

void ForgeView::CreateItemSlot()
{
    MVResource::DestroyChildren(gridView->GetObject());
    scrollView->ResetPosition();
}

void ForgeView::CreateCraftList(int count)
{
    if (auto* row = MVResource::Instantiate<CraftItemSlot>(&gridView->GetObject(), CraftItemSlot::Path))
        row->SetInfo(forgeController.GetItemUIDataFromCount(count));
    gridView->RepositionLater();
}

void ForgeView::RefreshUI()
{
    CreatePossibleRefresh();
    CreatePossibleQuestItemUI();
}

void ForgeView::CreatePossibleRefresh()
{
    // Until a tab has first been opened there is no choice to repeat.
    if (forgeButtonEnum != ForgeButtonEnum::BUTOON_DEFAULT)
        OpenTab(forgeButtonEnum);
}

void ForgeView::CreatePossibleQuestItemUI()
{
    // The quest tab lists nothing, so none of its recipes can be made.
    possibleQuestItemLabel->SetText("(0/0)");
}
