/*
 * Requests a run from the server and builds it when the answer calls StartStage. SetUp then goes
 * step by step, each waiting for the one before: screen, stage objects, stage, cart, monsters.
 * Only after that does the loading cover go, and a tomb run sets its cart moving and shows a
 * warning.
 */
#include "run/stage/DungeonScene.h"

#include "engine/core/ApplicationState.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "run/cart/Cart.h"
#include "run/guide/TutorialView.h"
#include "run/heroes/HeroObjectManager.h"
#include "run/stage/StageManager.h"

namespace {

constexpr std::string_view WarningPath = "Prefab/ScenePrefab/TombRob/UITombWarn";
constexpr Vec2 WarningPlace{-573, -231};
constexpr double WarningSeconds = 3;

const PerApplication<Ref<DungeonScene>> instance;

bool IsTomb()
{
    return IngameDungeonContoller::gameType() == InGameType::Tomb;
}

} // namespace

DEFINE_COMPONENT(DungeonScene, LoadingPanel)

DungeonScene* DungeonScene::Instance()
{
    return instance->Get();
}

void DungeonScene::OnCreate()
{
    if (!*instance)
        *instance = this;
    const int id = IngameDungeonContoller::SelectedDungeonID();
    if (IsTomb()) {
        // The crystal flag is read for the request before the next line clears it, so it counts
        // for one run only.
        dungeonController.StartTombGame(id, Bind(&DungeonScene::StartStage), DungeonController::isTombCrystalStart());
        DungeonController::SetTombCrystalStart(false);
    } else {
        dungeonController.StartGame(id, Bind(&DungeonScene::StartStage));
    }
}

void DungeonScene::OnDestroy()
{
    HeroObjectManager::Instance().DestroyHeroes();
}

Routine DungeonScene::SetUp()
{
    StageManager& manager = StageManager::Instance();
    co_await manager.CreateUI();
    const std::optional<StageInfoData> stage =
        StageManager::ReadStage(IngameDungeonContoller::SelectedDungeonSceneName());
    // Without a readable stage nothing more is built, and the loading cover stays up.
    if (!stage)
        co_return;
    co_await manager.LoadStageObjects(*stage);

    // Set before the stage and the cart are created, so that those steps can already go by the
    // mode.
    manager.m_GameMode = IsTomb() ? StageManager::GameMode::Tomb : StageManager::GameMode::InGame;
    co_await manager.CreateStage(IngameDungeonContoller::LastDungeonNumber());
    co_await manager.CreateCart();
    // The tomb's own step comes before the monsters start to move.
    if (IsTomb())
        co_await manager.MosterTombSet();
    co_await manager.MosterMoveStart();

    LoadingPanel->SetActive(false);
    if (IsTomb()) {
        manager.m_Cart->StartMoving();
        // Runs beside this routine, so the tutorial below does not wait for the warning to end.
        StartRoutine(WarnOfChaser());
    }
    if (!dungeonController.isFirstStageClear())
        MonoPopupBehaviour::Create(TutorialView::Path);
}

Routine DungeonScene::WarnOfChaser()
{
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_TreasureDungeon_monsterUI");
    const Ref<Object> warning = MVResource::Instantiate(&UIRoot::Instance().GetObject(), WarningPath);
    if (!warning)
        co_return;
    warning->SetLocalPosition(WarningPlace);
    // The warning stays for three seconds and is then destroyed, not just hidden.
    co_await Seconds(WarningSeconds);
    MVResource::Destroy(*warning);
}
