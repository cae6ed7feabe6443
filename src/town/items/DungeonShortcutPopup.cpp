/*
 * Asks DungeonController which stages reward an item and fills the grid with one box per stage, or
 * shows a label when there are none. SetUI copies the stage number and its two flags into the box,
 * so a later tap needs nothing from the row list. That tap raises an alert or passes the stage
 * number to a new world map.
 */
#include "town/items/DungeonShortcutPopup.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/popups/Alerts.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/RefillGrid.h"
#include "gamestate/dungeon/DungeonController.h"
#include "screens/worldmap/WorldMapView.h"

DEFINE_COMPONENT(DungeonShortcutPopup, grid, noDungeonLabel)
DEFINE_COMPONENT(DungeonShortcutBox, stageID, isOpen, isLock, label, button)

DungeonShortcutPopup* DungeonShortcutPopup::Open(int itemID)
{
    auto* popup = Create<DungeonShortcutPopup>(Path);
    if (popup)
        popup->SetInfo(itemID);
    return popup;
}

void DungeonShortcutPopup::OnEnable()
{
    Base::OnEnable();
    noDungeonLabel->SetActive(false);
}

void DungeonShortcutPopup::SetInfo(int itemID)
{
    const std::vector<DungeonShortcutUIData> rows = DungeonController().GetStageListByItemReward(itemID);
    RefillGrid<DungeonShortcutBox>(*grid, DungeonShortcutBox::Path, rows,
                                   [](DungeonShortcutBox& box, const auto& row) { box.SetUI(row); });
    grid->GetObject().GetInParents<ScrollView>()->ResetPosition();
    noDungeonLabel->SetActive(rows.empty());
}

void DungeonShortcutBox::OnCreate()
{
    button->onClick.Add(Bind(&DungeonShortcutBox::OnButton));
}

void DungeonShortcutBox::SetUI(const DungeonShortcutUIData& data)
{
    label->SetText(data.Description);
    stageID = data.StageID;
    isOpen = data.IsOpen;
    isLock = data.IsLock;
}

void DungeonShortcutBox::OnButton()
{
    PlayButtonSound();
    // Both flags count: a stage that is open but also locked still gets the alert.
    if (!isOpen || isLock) {
        ShowAlert(AlertPath::CommonAlert, "WMAP_LOCKED");
        return;
    }
    // Comes before the map is created, because the map is a popup too and would be closed with the
    // rest.
    MonoPopupBehaviour::PopAll();
    if (auto* worldMap = MonoPopupBehaviour::Create<WorldMapView>(WorldMapView::Path))
        worldMap->SetOpenedCallback(stageID);
}
