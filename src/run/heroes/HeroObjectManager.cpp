/*
 * Keeps the stage's heroes as references in one list, which GetHero searches by id. Spawning for a
 * stage first clears the list, then builds one hero from the selected dungeon's row: his template
 * is loaded by class, dressed, hung under the scene's root and given his data. A hero made through
 * IntiHeroClassType alone is not in the list, so DestroyHeroes does not reach him.
 */
#include "run/heroes/HeroObjectManager.h"

#include "engine/animation/BoneAnimation.h"
#include "engine/core/ApplicationState.h"
#include "engine/scene/World.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "run/heroes/HeroControl.h"
#include "run/stage/StageLayout.h"
#include "run/stage/StageManager.h"

HeroObjectManager& HeroObjectManager::Instance()
{
    return ApplicationState::Get<HeroObjectManager>();
}

void HeroObjectManager::SpwanHeroes(int /*ListWayPointNumber*/)
{
    DestroyHeroes();
    // The old heroes are gone by here, so a stage without hero points ends with an empty list.
    if (StageManager::Instance().GetHeroLocationList().empty())
        return;
    const IngameHeroUIData row = DungeonController().GetIngameHeroData(IngameDungeonContoller::SelectedDungeonID());
    HeroInfo info;
    info.uid = row.heroId;
    info.ClassType = row.heroClass;
    info.listPartRes = row.resParts;
    SpwanHero(info, 0);
}

Hero* HeroObjectManager::SpwanHero(const HeroInfo& info, int location)
{
    Hero* hero = IntiHeroClassType(info);
    if (!hero)
        return nullptr;
    Object& object = hero->GetObject();
    object.SetParent(World::FindWithTag("HeroRoot"));
    hero->SetHeroInfo(info, location);
    // Left until he has his parent, because the order comes from his height in the world, not in
    // the parent's frame.
    hero->m_HeroControl->m_boneHeroController->SetSortingOrder(StageLayout::SortingOrderAt(object.Position().y));
    m_CurStageHeroes.emplace_back(hero);
    return hero;
}

Hero* HeroObjectManager::IntiHeroClassType(const HeroInfo& info) const
{
    const std::shared_ptr<Template> source = MVResource::Load(Hero::TemplatePath(info.ClassType));
    Hero* hero = source ? source->Instantiate<Hero>() : nullptr;
    if (hero) {
        hero->GetObject().SetName(info.Name);
        hero->m_HeroControl->ModifyParts(info.ClassType, info.Parts(), true);
    }
    return hero;
}

void HeroObjectManager::DestroyHeroes()
{
    // The list is emptied before the first Destroy, so that GetHero cannot return a hero who is
    // being destroyed.
    for (const Ref<Hero>& hero : std::exchange(m_CurStageHeroes, {}))
        if (hero)
            hero->GetObject().Destroy();
}

Hero* HeroObjectManager::GetHero(int heroId) const
{
    for (const Ref<Hero>& hero : m_CurStageHeroes)
        if (hero && hero->m_HeroId == heroId)
            return hero.Get();
    return nullptr;
}
