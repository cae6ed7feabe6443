#pragma once

// The older driver of a stage, for a scene that has its cart already; that scene owns it. It asks the server nothing.
// With the load mode SCRIPT it builds the stage that GameInfoManager names, and otherwise runs what the scene holds.

#include "foundation/scenes/BaseSceneBehaviour.h"
#include "run/heroes/Hero.h"

class InGameScene : public BaseSceneBehaviour {
    COMPONENT(InGameScene, BaseSceneBehaviour)

public:
    enum class GAME_STATE { NORMAL, JOIN_HERO };

    struct HeroDataInfo {
        std::vector<HeroInfo> Heroes;
        FIELDS(Heroes)
    };

    // Null in any other scene.
    static InGameScene* Instance();

    GAME_STATE GetGameState() const { return m_eInGameState; }
    void SetGameState(GAME_STATE state) { m_eInGameState = state; }
    // Starts every monster, and lets time run.
    void IngameMonsterStart() const;
    Hero* GetHero(int heroId) const;
    std::vector<Ref<Hero>>& GetAllHeroes() const;

    // Opens the pause popup.
    bool OnBackPressed() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine SetUp();

    GAME_STATE m_eInGameState = GAME_STATE::NORMAL;
};
