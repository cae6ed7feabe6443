/*
 * Shows one stage and leads from it to the run, the hero's level-up or the inventory. `SetInfo`
 * reads the stage's present state and keeps the record and the energy cost, so it must run before
 * a button is pressed. A press on start goes through the checks of `OnGameStart`, which raise an
 * alert, offer a choice when the inventory is full, or pass on to `GoToDungeon`.
 */
#include "screens/worldmap/WorldMapStep2.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "foundation/scenes/MVSceneManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/dungeon/StageTexts.h"
#include "gamestate/inventory/InventoryController.h"
#include "itemviews/StageRewardGrid.h"
#include "screens/worldmap/InventoryMaxPopup.h"
#include "town/heroes/DungeonHeroDetailView.h"
#include "town/inventory/InventoryView.h"

DEFINE_COMPONENT(WorldMapStep2, gameStartBtn, heroUpgradeBtn, labelStageName, labelDungeonLv, labelDungeonName,
                 labelEnergy, labelScript, textureHero, spriteScenery, rewardGrid, requireEnergy)

void WorldMapStep2::Open(const DungeonUIData& info, Action<> onClose)
{
    if (auto* popup = Create<WorldMapStep2>(Path, std::move(onClose)))
        popup->SetInfo(info);
}

void WorldMapStep2::SetInfo(const DungeonUIData& info)
{
    // The controller's record wins; the caller's serves only if the lookup finds none. On a
    // refresh `info` is `stageInfo` itself, and `value_or` has its result ready before the
    // assignment writes over it.
    stageInfo = dungeonController.GetStageInfo(info.IdNum).value_or(info);
    const StageSelectHeroUIData stage = dungeonController.GetStageSelectHeroUIData(stageInfo.IdNum);
    requireEnergy = stage.energy;

    labelStageName->SetText(StageTitle(stage));
    labelScript->SetText(TextOf(Format("ENTRANCE_DES_{0}{1}", stage.dungeonNum, stage.stageNum)));
    labelDungeonLv->SetText(LevelText(stage.heroLevel));
    labelDungeonName->SetText(stage.heroName);
    labelEnergy->SetText(ToText(stage.energy));
    textureHero->SetTexture(MVResource::LoadHeroTexture(stage.textureName));
    spriteScenery->SetSprite(PortraitGround(stage.dungeonNum));
    // Only a cleared stage offers the level-up, and only while its hero is below the highest
    // level.
    heroUpgradeBtn->SetActive(stageInfo.IsClear && stage.heroLevel < DungeonController::DungeonMaxLevel);
    FillStageRewardGrid(*rewardGrid, stage.rewardData);
}

void WorldMapStep2::OnGameStart()
{
    PlaySoundCloseButton();
    const InventoryController inventory;
    if (!stageInfo.IsOpen || stageInfo.IsLock) {
        // A quest's shortcut shows its stage whether or not that has been reached.
        ShowAlert(AlertPath::CommonAlert, "WMAP_LOCKED");
    } else if (inventory.Energy().Count() < requireEnergy) {
        // Having exactly the cost is enough: at a cost of 5, 4 energy is turned away and 5 goes
        // on.
        ShowAlert(AlertPath::BasicPopUp, "WMAP_004", "COM_NOTI");
    } else if (!inventory.IsFull()) {
        GoToDungeon();
    } else if (auto* warning = Create<InventoryMaxPopup>(InventoryMaxPopup::Path)) {
        // A full inventory does not bar the run: the player may still start it or open the
        // inventory instead.
        warning->SetActionIneventory(Bind(&WorldMapStep2::OpenInventory));
        warning->SetActionStart(Bind(&WorldMapStep2::GoToDungeon));
    }
}

void WorldMapStep2::GoToDungeon()
{
    // The scene change carries neither the game type nor the stage, so both are set before it.
    IngameDungeonContoller::SetGameType(InGameType::Default);
    IngameDungeonContoller::SetSelectedDungeonID(stageInfo.IdNum);
    MVSceneManager::Instance().ChangeScene(MVSceneManager::DungeonScene);
}

void WorldMapStep2::OpenInventory()
{
    Create(InventoryView::Path);
}

void WorldMapStep2::ShowLevelUpPopUp()
{
    PlaySoundCloseButton();
    // Closing the level-up runs `RefreshUI`, so the level, cost and rewards are read again;
    // otherwise `OnGameStart` would go on comparing with the old cost.
    if (auto* popup = Create<DungeonHeroDetailView>(DungeonHeroDetailView::PopupPath, Bind(&WorldMapStep2::RefreshUI)))
        popup->SetInfo(dungeonController.GetDungeonHeroUIData(stageInfo.IdNum));
}

void WorldMapStep2::OnCreate()
{
    Base::OnCreate();
    gameStartBtn->onClick.Set(Bind(&WorldMapStep2::OnGameStart));
    heroUpgradeBtn->onClick.Set(Bind(&WorldMapStep2::ShowLevelUpPopUp));
}
