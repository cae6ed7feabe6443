#pragma once

// A hero as an actor: in a stage he waits for the cart, in the town he walks about, in the raid he fights. His object
// owns him, and the HeroControl beside him shows him.

#include "engine/scene/Component.h"
#include "run/heroes/HeroInfo.h"

class HeroControl;
class SpriteRenderer;

class Hero : public Component {
    COMPONENT(Hero, Component)

public:
    // What the symbol over his head says.
    enum class SymbolState { Wait, Success, Fail, Hide, Count, Meet };

    static constexpr const char* BossRangeAttackTag = "BossRangeAttack";

    // The built-in template of a hero of that class.
    static std::string_view TemplatePath(HeroClassType heroClass);

    void SetHeroInfo(const HeroInfo& info, int location);
    // Has him wait, not yet met, at that hero point of the stage.
    void SetPosition(int number);
    // Shows the symbol of m_State. A success or a failure goes again after two seconds.
    void PlayStateAnim();

    void Idle() const;
    void Walk() const;

    int m_HeroId = 0;
    std::int64_t m_HeroUid = 0;
    std::string m_HeroName;
    std::string m_Job;
    std::string m_ResFileNmae;
    HeroClassType m_Class = HeroClassType::None;
    HeroGender m_Gender = HeroGender::Male;
    std::vector<std::string> resList;
    int m_CurrentDungeon = 0;
    int m_CurrentFloor = 0;
    int m_CurrentLevel = 0;
    int m_CurrentExp = 0;
    int m_MaxStrength = 0;
    int m_CurStrength = 0;
    int m_BaseStrength = 0;
    int m_AttackPoint = 10;
    float m_AttackInterval = 1.5F;
    int m_HpMax = 100;
    int m_Hp = 0;
    bool m_IsDead = false;

    int m_HeroLocation = 0;
    bool m_IsVisited = false;
    bool m_MoveToFloor = false;
    bool m_Graduated = false;
    int m_GetStrengthPoint = 0;
    SymbolState m_State = SymbolState::Wait;

    // Off until he is given a state.
    OptionalRef<SpriteRenderer> m_IconRender;
    Ref<HeroControl> m_HeroControl;

private:
    Routine HideSymbolLater();

    std::string m_IconWait;
    std::string m_IconFail;
    std::string m_IconSmile;
};

ENUM_NAMES(Hero::SymbolState, Wait, Success, Fail, Hide, Count, Meet)
