/*
 * Sets up and starts a stage once its scene has started. SetUp loads the objects if the mode asks
 * for it, prepares the cart on the player's object and then starts the monsters. Questions about
 * heroes go straight to HeroObjectManager, whose heroes are destroyed along with this component.
 */
#include "run/older/InGameScene.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "foundation/config/ConfigManager.h"
#include "run/cart/Cart.h"
#include "run/heroes/HeroObjectManager.h"
#include "run/hud/InGameUIControl.h"
#include "run/monsters/MonsterMove.h"
#include "run/older/GameInfoManager.h"
#include "run/stage/StageManager.h"

namespace {
const PerApplication<Ref<InGameScene>> instance;
}

DEFINE_COMPONENT(InGameScene)

InGameScene* InGameScene::Instance()
{
    return instance->Get();
}

void InGameScene::OnCreate()
{
    // The first one takes the place, and a later one does not push it out.
    if (!*instance)
        *instance = this;
}

void InGameScene::OnStart()
{
    Base::OnStart();
    SetGameState(GAME_STATE::NORMAL);
    StartRoutine(SetUp());
}

void InGameScene::OnDestroy()
{
    HeroObjectManager::Instance().DestroyHeroes();
}

Routine InGameScene::SetUp()
{
    if (ConfigManager::Instance().InGameLoadMode == InGameLoadModeType::SCRIPT) {
        const std::optional<StageInfoData> stage =
            StageManager::ReadStage(GameInfoManager::Instance().m_CurrentStageData);
        // Without a readable stage the set-up ends here: no cart is prepared and no monster
        // starts.
        if (!stage)
            co_return;
        // The loading has to finish first, or the searches by tag below would miss the new
        // objects.
        co_await StageManager::Instance().LoadStageObjects(*stage);
    }
    if (Object* player = World::FindWithTag(StageLayout::PlayerTag))
        player->GetOrAdd<Cart>().Init();
    IngameMonsterStart();
}

void InGameScene::IngameMonsterStart() const
{
    for (const Object* monster : World::FindAllWithTag(Cart::MonsterTag))
        if (auto* mover = monster->Get<MonsterMove>())
            mover->MonsterStart();
    // The scale is global, and a result popup sets it to 0.
    Time::SetScale(1);
}

Hero* InGameScene::GetHero(int heroId) const
{
    return HeroObjectManager::Instance().GetHero(heroId);
}

std::vector<Ref<Hero>>& InGameScene::GetAllHeroes() const
{
    return HeroObjectManager::Instance().GetCurStageHeroes();
}

bool InGameScene::OnBackPressed()
{
    if (InGameUIControl* screen = InGameUIControl::Instance())
        screen->OnButtonPause();
    return false;
}
