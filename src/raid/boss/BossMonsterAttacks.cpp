// The boss's attack loop and its six attacks. Each attack is a routine of its own that plays to its end, even if the
// boss dies or starts the next one meanwhile.

#include "engine/core/Random.h"
#include "raid/boss/BossMonster.h"
#include "raid/scene/BossRaidScene.h"
#include "run/heroes/HeroObjectManager.h"

namespace {

using TargetArrow = Ref<MV::Raid::TargetArrowControl>;
using Area = Ref<BossAlertEffectControl>;

constexpr double OpeningSeconds = 1;
// From the arrow over a hero to the strike, and how long the strike shows.
constexpr double AimSeconds = 2;
constexpr float StrikeSeconds = 0.8F;
constexpr float ShockWaveSeconds = 0.6F;
// From the start of its clip to the first of the areas that burn in turn.
constexpr double BreathSeconds = 0.5;
constexpr double TotemRiseSeconds = 1.2;

// The answer is null without a scene or a free arrow. Unmark accepts that, so an attack then goes
// on without its arrow.
TargetArrow Mark(const Hero& hero)
{
    BossRaidScene* scene = BossRaidScene::Instance();
    const TargetArrow arrow = scene ? scene->GetTargetingArrowObject() : nullptr;
    if (arrow)
        arrow->SetTarget(hero.GetObject(), {0, 1.5F, 0});
    return arrow;
}

void Unmark(const TargetArrow& arrow)
{
    if (arrow)
        BossRaidScene::Instance()->ReleaseTargetingArrowObject(*arrow);
}

// The effect is placed once and does not follow its target. The scene is told how long it is lent
// for, so the attacks do not hand it back.
void ShowEffect(EffectNumber number, const Object& target, float seconds)
{
    BossRaidScene* scene = BossRaidScene::Instance();
    if (const AttackEffectControl* effect = scene ? scene->LendEffectObject(number, seconds) : nullptr)
        effect->GetObject().SetPosition(target.Position());
}

// The colliders stay off while the area only warns; Ignite turns them on.
void Warn(const Area& area, float seconds)
{
    area->SetCollider(false);
    area->SetActive(true);
    area->StartAnim(seconds);
}

// This leaves the warning tiles alone, so the attacks remove them first.
void Ignite(const Area& area)
{
    area->SetCollider(true);
    area->MakeAttackEffects();
}

void PutOut(const Area& area)
{
    area->SetCollider(false);
    area->DestroyEffect();
    area->SetActive(false);
}

} // namespace

// The dead are removed from a local list, so the manager's own list stays as it is.
BossMonster::Heroes BossMonster::LivingHeroes()
{
    Heroes heroes = HeroObjectManager::Instance().GetCurStageHeroes();
    std::erase_if(heroes, [](const Ref<Hero>& hero) { return !hero || hero->m_IsDead; });
    return heroes;
}

// The list falls from high to low, so the search from its end finds the lowest percentage that
// still covers the boss. With steps at 100, 60 and 30, a boss at 45 percent gets the 60 step. The
// percentage is cut to a whole number, so 60.9 counts as 60. The pointer leads into
// m_AttackStepList and lasts only until that list changes.
const BossMonster::AttackStep* BossMonster::GetCurrentAttack() const
{
    const int percent = GetPercentCurrentHp();
    const auto step = std::find_if(m_AttackStepList.rbegin(), m_AttackStepList.rend(),
                                   [percent](const AttackStep& each) { return each.m_AttackSize >= percent; });
    return step != m_AttackStepList.rend() ? &*step : nullptr;
}

Routine BossMonster::AttackLoop()
{
    co_await Seconds(OpeningSeconds);
    while (!m_IsDead) {
        const AttackStep* step = GetCurrentAttack();
        // Above the highest percentage there is nothing to launch, so the loop looks again in the
        // next frame.
        if (!step) {
            co_await NextFrame();
            continue;
        }
        // The step is copied because RaiseTotems can erase it from the list while the loop waits.
        m_CurrentAttackStep = *step;
        const float pause = Launch(*m_CurrentAttackStep);
        // This is set only after Launch, where ChooseSingleTarget still needs the type of the step
        // before.
        m_PrevAttackType = m_CurrentAttackStep->m_AttackType;
        co_await Seconds(pause);
        m_PrevAttackStep = m_CurrentAttackStep;
        // Defeat is noticed only here, once the pause is over, and not when the last hero falls.
        if (IsGameLose()) {
            OnGameLose(false);
            co_return;
        }
    }
}

// The attack runs beside the loop, so the answer alone decides when the next one starts. With an
// interval of 3, a burn of 2 and a warning of 1.5 seconds, a Range step answers 6.5, while a
// Range2 step answers 3 and may still be burning when its successor starts.
float BossMonster::Launch(const AttackStep& step)
{
    switch (step.m_AttackType) {
    case AttackType::All: StartRoutine(AttackAll()); break;
    case AttackType::Single:
        ChooseSingleTarget(step);
        if (singleTarget)
            StartRoutine(AttackSingle());
        break;
    case AttackType::Range:
        if (step.m_Area)
            StartRoutine(AttackRange(step));
        return step.m_AttackInterval + step.m_AttackTime + step.m_AlertEffectTime;
    case AttackType::Range2: StartRoutine(AttackAreasInTurn(step)); break;
    case AttackType::Range3: StartRoutine(AttackAreasTogether(step)); break;
    case AttackType::Totem: StartRoutine(RaiseTotems(step)); break;
    }
    return step.m_AttackInterval;
}

// It keeps to one hero for as long as he lives and the same step repeats.
void BossMonster::ChooseSingleTarget(const AttackStep& step)
{
    // The percentage stands for the identity of a step here: two Single steps with the same one
    // count as a repeat.
    const bool repeats = m_PrevAttackType == AttackType::Single && m_PrevAttackStep &&
                         m_PrevAttackStep->m_AttackSize == step.m_AttackSize;
    if (repeats && singleTarget && !singleTarget->m_IsDead)
        return;
    const Heroes living = LivingHeroes();
    // Clearing it first means that no target is left when nobody is alive, and Launch then starts
    // no attack.
    singleTarget = nullptr;
    if (!living.empty())
        singleTarget = living[static_cast<std::size_t>(Random::Range(0, static_cast<int>(living.size())))];
}

Routine BossMonster::AttackSingle()
{
    const TargetArrow arrow = Mark(*singleTarget);
    m_BossControl->PlayAttack1Animation();
    co_await Seconds(AimSeconds);
    // The reference is tested again after the wait. Without a hero the strike is left out, but the
    // arrow still goes back at the end.
    if (singleTarget)
        ShowEffect(EffectNumber::Effect_8, singleTarget->GetObject(), StrikeSeconds);
    co_await Seconds(StrikeSeconds);
    Unmark(arrow);
}

Routine BossMonster::AttackAll()
{
    m_BossControl->PlayAttack3Animation();
    std::vector<TargetArrow> arrows;
    for (const Ref<Hero>& hero : LivingHeroes())
        arrows.push_back(Mark(*hero));
    co_await Seconds(AimSeconds);
    // The living are gathered anew, so a hero who died under his arrow gets no strike. The arrows
    // are kept in their own list and all go back together.
    for (const Ref<Hero>& hero : LivingHeroes())
        ShowEffect(EffectNumber::Effect_8, hero->GetObject(), StrikeSeconds);
    ShowAttackAllEffect();
    co_await Seconds(StrikeSeconds);
    std::ranges::for_each(arrows, Unmark);
}

void BossMonster::ShowAttackAllEffect() const
{
    ShowEffect(EffectNumber::Effect_6, GetObject(), ShockWaveSeconds);
}

// The step is taken by value because the loop replaces m_CurrentAttackStep while this routine may
// still be waiting. Launch starts it only when m_Area is set.
Routine BossMonster::AttackRange(AttackStep step)
{
    Warn(step.m_Area, step.m_AlertEffectTime);
    m_BossControl->PlayAttack2Animation();
    co_await Seconds(step.m_AlertEffectTime);
    step.m_Area->DestroyEffectWarning();
    Ignite(step.m_Area);
    co_await Seconds(step.m_AttackTime);
    PutOut(step.m_Area);
}

// The areas all warn at the same time, and their tiles are still there when this returns; the
// caller removes them. The pointer stays valid because the caller waits here with the step in its
// own frame.
Routine BossMonster::AnnounceAreas(const AttackStep* step)
{
    for (const Area& area : step->m_AreaStepList)
        Warn(area, step->m_AlertEffectTime);
    co_await Seconds(step->m_AlertEffectTime);
    // A boss that has died meanwhile does not get up again.
    if (!m_IsDead)
        m_BossControl->PlayAttack4Animation();
}

Routine BossMonster::AttackAreasInTurn(AttackStep step)
{
    co_await AnnounceAreas(&step);
    co_await Seconds(BreathSeconds);
    // Every warning goes before the first area burns, so the later areas are unmarked while they
    // wait their turn.
    for (const Area& area : step.m_AreaStepList)
        area->DestroyEffectWarning();
    // With three areas and an m_AttackTime of 2, they burn from 0 to 2, from 2 to 4 and from 4 to
    // 6 seconds.
    for (const Area& area : step.m_AreaStepList) {
        Ignite(area);
        co_await Seconds(step.m_AttackTime);
        PutOut(area);
    }
    if (!m_IsDead)
        m_BossControl->PlayEndAttack4Animation();
}

Routine BossMonster::AttackAreasTogether(AttackStep step)
{
    co_await AnnounceAreas(&step);
    for (const Area& area : step.m_AreaStepList)
        area->DestroyEffectWarning();
    // Nothing is put out inside the loop: with three areas and an m_AttackTime of 2, they catch
    // fire at 0, 2 and 4 seconds and all go out at 6, so the first burns three times as long as
    // the last.
    for (const Area& area : step.m_AreaStepList) {
        Ignite(area);
        co_await Seconds(step.m_AttackTime);
    }
    std::ranges::for_each(step.m_AreaStepList, PutOut);
    if (!m_IsDead)
        m_BossControl->PlayEndAttack4Animation();
}

Routine BossMonster::RaiseTotems(AttackStep step)
{
    // Showing it anew starts its animation over.
    Shield->SetActive(false);
    Shield->SetActive(true);
    std::vector<Ref<Totem>> risen;
    for (const TotemData& data : step.m_TotemList) {
        // The enum's value is the index, so the patterns must stand in the order of TotemType; a
        // type without a pattern makes at() throw.
        const Object& pattern = *totemPatterns.at(static_cast<std::size_t>(data.Type));
        if (auto* totem = Template::Of(pattern)->Instantiate<Totem>(GetObject().Parent())) {
            // SetTotem comes first because it fills in the PositionVector that the next line uses.
            totem->SetTotem(data);
            totem->GetObject().SetPosition(totem->PositionVector);
            risen.emplace_back(totem);
        }
    }
    // The totems join the queue only after they have risen, so until then hits still go to the
    // boss, or to totems already in the queue.
    co_await Seconds(TotemRiseSeconds);

    std::ranges::copy(risen, std::back_inserter(m_ActiveTotemQueue));
    if (!m_ActiveTotemQueue.empty())
        m_ActiveTotemQueue.front()->OnVitalize();
    // A totem step is used up, and the loop then falls back to the step above it: with 100 and a
    // totem step at 50, a boss at 40 percent goes on with the 100 step. The step is looked up by
    // value, since this routine holds a copy. Its interval has to outlast TotemRiseSeconds, or the
    // loop can launch it again before it is erased.
    if (const auto listed = std::ranges::find(m_AttackStepList, step); listed != m_AttackStepList.end())
        m_AttackStepList.erase(listed);
}
