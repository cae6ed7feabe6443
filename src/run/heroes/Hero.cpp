/*
 * Fills a hero from a HeroInfo, puts him at a point of the stage and shows his symbol. SetHeroInfo
 * ends by calling SetPosition, which resets what a meeting leaves behind. Whoever changes m_State
 * must call PlayStateAnim afterwards, or the symbol stays the old one.
 */
#include "run/heroes/Hero.h"

#include "engine/core/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DefineComponent.h"
#include "run/heroes/HeroControl.h"
#include "run/stage/StageManager.h"

namespace {
constexpr std::string_view SymbolTimer = "HideSymbolLater";
}

DEFINE_COMPONENT(Hero, m_HeroId, m_HeroUid, m_HeroName, m_Class, m_HeroLocation, m_AttackPoint, m_AttackInterval,
                 m_HpMax, m_Hp, m_IsVisited, m_IsDead, m_State, m_IconRender, m_HeroControl, m_IconWait, m_IconFail,
                 m_IconSmile)

std::string_view Hero::TemplatePath(HeroClassType heroClass)
{
    switch (heroClass) {
    case HeroClassType::Wizard: return "Prefab/ScenePrefab/InDungeon/IGMagicianHero";
    case HeroClassType::Archer: return "Prefab/ScenePrefab/InDungeon/IGArcherHero";
    // Also taken for a class of None.
    default: return "Prefab/ScenePrefab/InDungeon/IGKnightHero";
    }
}

void Hero::SetHeroInfo(const HeroInfo& info, int location)
{
    m_HeroId = info.idNum;
    m_HeroUid = info.uid;
    m_HeroName = info.Name;
    m_Job = info.Job;
    m_ResFileNmae = ToText(info.idNum);
    m_Class = info.ClassType;
    m_Gender = info.Gender;
    resList = info.Parts();
    m_CurrentDungeon = info.DungeonNum;
    m_CurrentFloor = info.FloorNum;
    m_CurrentLevel = info.Level;
    m_CurrentExp = info.Exp;
    m_MaxStrength = info.MaxStrength;
    m_CurStrength = m_BaseStrength = info.Strength;
    m_AttackInterval = info.AttackInterval;
    // For a graduate the attack is worked out and cut to a whole number: an interval of 1.5 with
    // strengths 10 and 5 gives 22.5, hence 22. Others bring theirs ready-made.
    m_AttackPoint = info.IsGraduated
                        ? static_cast<int>(info.AttackInterval * static_cast<float>(info.BaseSTR + info.EquipStrength))
                        : info.AttackPoint;
    m_Hp = m_HpMax = info.IsGraduated ? info.BaseHp : info.Hp;
    m_IsDead = false;
    SetPosition(location);
    GetObject().SetName(Format("{0}_{1}", EnumName(m_Class), m_HeroUid));
}

void Hero::SetPosition(int number)
{
    m_State = SymbolState::Wait;
    PlayStateAnim();
    m_MoveToFloor = false;
    m_Graduated = false;
    m_GetStrengthPoint = 0;
    m_HeroLocation = number;
    m_IsVisited = false;
    GetObject().SetLocalPosition(StageManager::Instance().GetHeroPosition(number));
}

void Hero::PlayStateAnim()
{
    // On an inactive object nothing is shown, though m_State keeps its value, so the call has to
    // be repeated once he is active. Count and Meet leave the present symbol alone.
    if (!m_IconRender || !GetObject().IsActive() || m_State == SymbolState::Count || m_State == SymbolState::Meet)
        return;
    // A timer still running from an earlier symbol would hide the new one: a failure followed one
    // second later by Wait would vanish after another second.
    StopRoutine(SymbolTimer);
    // Enables the renderer again as well, since the timer may have switched it off.
    m_IconRender->SetEnabled(m_State != SymbolState::Hide);
    if (m_State == SymbolState::Wait) {
        m_IconRender->SetSprite(m_IconWait);
    } else if (m_State != SymbolState::Hide) {
        m_IconRender->SetSprite(m_State == SymbolState::Success ? m_IconSmile : m_IconFail);
        StartRoutine(SymbolTimer, HideSymbolLater());
    }
}

Routine Hero::HideSymbolLater()
{
    co_await RealSeconds(2);
    m_IconRender->SetEnabled(false);
}

void Hero::Idle() const
{
    m_HeroControl->PlayAnimation("bigidle");
}

void Hero::Walk() const
{
    // A clip that is already playing goes on, so repeated calls do not restart it. Idle has no
    // such test.
    if (!m_HeroControl->IsPlayAnimation("bigwalk"))
        m_HeroControl->PlayAnimation("bigwalk");
}
