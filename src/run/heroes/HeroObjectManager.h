#pragma once

// Makes, lists and destroys the heroes of the current stage. There is one for the application; the scene owns the
// heroes themselves.

#include "engine/scene/Template.h"
#include "run/heroes/Hero.h"

class HeroObjectManager {
public:
    static HeroObjectManager& Instance();

    // Replaces the heroes by the selected stage's one, at hero point 0. A stage without hero points gets none.
    void SpwanHeroes(int ListWayPointNumber);
    // Adds one to the stage, under the scene's object with the tag "HeroRoot". Null without his template.
    Hero* SpwanHero(const HeroInfo& info, int location);
    // A dressed hero at the top of the scene, who belongs to no stage.
    Hero* IntiHeroClassType(const HeroInfo& info) const;
    void DestroyHeroes();

    std::vector<Ref<Hero>>& GetCurStageHeroes() { return m_CurStageHeroes; }
    Hero* GetHero(int heroId) const;

private:
    std::vector<Ref<Hero>> m_CurStageHeroes;
};
