/*
 * Fills one recipe row and compares what is held of each material with what is needed. SetInfo
 * copies the recipe first, because PossibleCreateItem and the later clicks read that copy. One
 * short material blocks the whole row through SetBlocked; gold has no part in the blocking and is
 * looked at when the craft button is clicked.
 */
#include "town/older/CraftItemSlot.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/popups/Alerts.h"
#include "town/forge/CompletePopUpView.h"
#include "town/older/CreateItemView.h"
#include "town/older/ForgeView.h"

DEFINE_COMPONENT(CraftItemSlot, finishedItemSprite, blockSprite, materialButton, checkSpriteList, craftButton,
                 craftInactiveButton, goldLabel, craftItemLabel)

void CraftItemSlot::OnCreate()
{
    craftButton->onClick.Add(Bind(&CraftItemSlot::CreateItem));
}

void CraftItemSlot::SetInfo(const CraftItemUIData& data)
{
    craftItemUidata = data;
    // ForgeView's sort reads this flag to put rows that can be made first.
    isCreate = forgeController.CreatePossible(data.iDnum) == MVError::Success;
    finishedItemSprite->SetSprite(data.ItemResName);
    goldLabel->SetText(ToText(data.Gold));
    craftItemLabel->SetText(TextOf(data.ItemName));
    PossibleCreateItem();
}

void CraftItemSlot::PossibleCreateItem()
{
    bool isShort = false;
    for (std::size_t i = 0; i < craftItemUidata.Material.size(); ++i) {
        const int id = craftItemUidata.Material[i].idNum;
        // Buttons and check marks are matched to materials by index, and at() throws if either
        // list is shorter than the materials in use.
        Button& button = *materialButton.at(i);
        button.SetActive(id != 0);
        if (id == 0)
            continue;
        const int have = forgeController.Materialcount(id);
        const int need = craftItemUidata.Material[i].count;
        button.SetNormalSprite(forgeController.GetResName(id));
        button.onClick.Set(Bind([this, id] { OnMaterialInfoCallback(id); }));
        Label& count = *button.GetObject().GetInChildren<Label>();
        // With 3 held of 5 needed, HaveNeedText writes the count and the check is hidden; with 5
        // of 5 the text is a green 5/5 and the check shows.
        count.SetText(have < need ? HaveNeedText(have, need) : Format("[00ff00]{0}/{1}[-]", have, need));
        checkSpriteList.at(i)->SetActive(have >= need);
        isShort |= have < need;
    }
    SetBlocked(isShort);
}

void CraftItemSlot::SetBlocked(bool isBlocked)
{
    blockSprite->SetActive(isBlocked);
    craftInactiveButton->SetActive(isBlocked);
    craftButton->SetEnabled(!isBlocked);
    craftButton->GetObject().GetInChildren<Label>()->SetText(TextOf(isBlocked ? "FORGE_009" : "FORGE_008"));
}

void CraftItemSlot::CreateItem()
{
    // An unfilled row has id 0 and is passed over before the controller is asked.
    if (iDnum() != 0 && forgeController.CreatePossible(iDnum()) == MVError::NotEnoughCurrency)
        ShowAlert(AlertPath::BasicAlert, "COM_00005");
}

void CraftItemSlot::OnMaterialInfoCallback(int matID)
{
    if (auto* view = MonoPopupBehaviour::Create<CreateItemView>(CreateItemView::Path))
        view->SetInfo(matID);
}

void CraftItemSlot::CraftCompletePopUp()
{
    constexpr std::string_view ResultPath = "Prefab/ScenePrefab/Forge/UIForgeCraftCompletePopUp";
    if (auto* result = MonoPopupBehaviour::Create<CompletePopUpView>(ResultPath, Bind(&CraftItemSlot::Refresh)))
        result->SetInfo(craftItemUidata);
}

void CraftItemSlot::Refresh()
{
    // A row that lies in no ForgeView has nothing to redraw.
    if (auto* forge = GetObject().GetInParents<ForgeView>())
        forge->RefreshUI();
}
