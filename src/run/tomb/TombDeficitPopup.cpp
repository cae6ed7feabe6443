/*
 * Shows the crystal price of a tomb start and, once the button is pressed, compares the price with
 * the player's crystals. Too few bring up an alert and leave the popup as it is; enough mark the
 * start as paid by crystals and change to the dungeon scene.
 */
#include "run/tomb/TombDeficitPopup.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "foundation/popups/Alerts.h"
#include "foundation/scenes/MVSceneManager.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/inventory/InventoryManager.h"

DEFINE_COMPONENT(TombDeficitPopup, crystalLabel, buyButton)

void TombDeficitPopup::SetInfo()
{
    // The handler below is added, not set, so without this a second SetInfo would make one press
    // start twice.
    ClearInfo();
    crystalLabel->SetText(ToText(DungeonController().GetTombStartCrystal()));
    buyButton->onClick.Add(Bind(&TombDeficitPopup::StartGameWithCrystal));
}

void TombDeficitPopup::StartGameWithCrystal()
{
    if (!InventoryManager::Instance().IsEnough(TypeCurrency::Crystal, DungeonController().GetTombStartCrystal())) {
        ShowAlert(AlertPath::BasicAlert, "SYSTEM_NEEDCRYSTAL", "CHAR_LVUP_NEEDCRYSTAL_HEADER");
        return;
    }
    // Set before the scene changes, so that the run finds it.
    DungeonController::SetTombCrystalStart(true);
    MVSceneManager::Instance().ChangeScene(MVSceneManager::DungeonScene);
}

void TombDeficitPopup::ClearInfo()
{
    crystalLabel->SetText("");
    buyButton->onClick.Clear();
}
