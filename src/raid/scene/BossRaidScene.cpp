/*
 * Ties the party, the gauge, the skill slots and the cart together for one raid. OnCreate sets the
 * raid mode, the boss and the pools; OnStart then spawns the heroes, binds the buttons and frees
 * the cart's colliders after a short wait. From then on a held pointer or a call to SetAmountGauge
 * can fill m_GauageSystem, and a click on a slot pays out of it, which starts the slot's lock.
 * None of these steps draws the gauge: ShowGauge looks at its value each frame and redraws the bar
 * and the figures when it has changed.
 */
#include "raid/scene/BossRaidScene.h"

#include "engine/animation/BoneAnimation.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Tween.h"
#include "foundation/resources/MVResource.h"
#include "foundation/tables/HeroIconTable.h"
#include "raid/effects/ArrowControl.h"
#include "run/cart/Cart.h"
#include "run/heroes/HeroControl.h"
#include "run/heroes/HeroObjectManager.h"
#include "run/older/GameInfoManager.h"
#include "run/stage/StageManager.h"

namespace {

constexpr Vec3 BossPlace{12, 7.48F, 0};
constexpr double VictorySeconds = 3.5;

const PerApplication<Ref<BossRaidScene>> instance;

void StopCart(Cart& cart, Cart::State state)
{
    cart.ChangeState(state);
    // Between two points its wheels would go on rattling for ever.
    cart.m_ArrivedWayPoint = true;
}

} // namespace

DEFINE_COMPONENT(BossRaidScene, isTestScene, party, heroSlots, cartSlot, feverBar, itemCountLabel, warningEffect,
                 rangeAttackEffect, tomb, bossEffect, auraSkill, shiledSkill, arrowSkill, arrowEffect, wind,
                 bossTargetArrow, m_GauageSystem, m_SkillCart, m_SkillWarrior, m_SkillArcher, m_SkillWizzard, m_Cart,
                 iItemCount)

BossRaidScene* BossRaidScene::Instance()
{
    return instance->Get();
}

void BossRaidScene::OnCreate()
{
    if (!*instance)
        *instance = this;
    // The cart starts before this does, and must not take the raid for a stage.
    StageManager::Instance().m_GameMode = StageManager::GameMode::Raid;
    // A boss that already stands in the scene is kept, so the template is loaded only when the tag
    // finds none.
    if (!isTestScene && !World::FindWithTag(Cart::BossMonsterTag))
        CreateBoss();
    if (warningEffect)
        CreatePools();
}

void BossRaidScene::CreateBoss()
{
    const std::shared_ptr<Template> source = MVResource::Load("BossMonster/");
    if (Object* boss = source ? source->Instantiate(World::FindWithTag("MonsterRoot")) : nullptr)
        boss->SetPosition(BossPlace);
}

void BossRaidScene::OnStart()
{
    Base::OnStart();
    StageManager::Instance().CreateRaid(StageManager::RaidLevel::Low);
    GatherParty();
    cartSlot->SetCost(m_SkillCart.FeverPoint);
    cartSlot->m_Button->onClick.Add(Bind([this] { OnSlotCartCallback(*cartSlot); }));
    ShowGauge();
    ShowItemCount();
    StartRoutine(ReleaseCart());
}

void BossRaidScene::GatherParty()
{
    // The shorter list decides, so four heroes with three slots leave the fourth out. A row that
    // is missing is skipped without moving the others up: place still counts it, so each hero
    // keeps his own point and slot.
    for (std::size_t place = 0; place < std::min(party.size(), heroSlots.size()); ++place) {
        const auto* row = MV::Table::HeroIconTableLoader::Instance().Select(party[place]);
        if (!row)
            continue;
        HeroInfo info;
        info.uid = info.idNum = row->idNum;
        info.ClassType = row->heroClass;
        info.listPartRes = row->partRes;
        Hero* hero = HeroObjectManager::Instance().SpwanHero(info, static_cast<int>(place));
        if (!hero)
            continue;
        // Here he waits for no cart.
        hero->m_State = Hero::SymbolState::Hide;
        hero->PlayStateAnim();

        const Ref<RaidGaugePopupHeroItemControl> slot = heroSlots[place];
        slot->SetInfo(*hero);
        slot->SetCost(SkillOf(hero->m_Class).FeverPoint);
        // The hero is read from the slot at the time of the click, not captured here, so a click
        // does nothing once m_Hero is empty.
        slot->m_Button->onClick.Add(Bind([this, slot] {
            if (slot->m_Hero)
                OnSlotHeroCallback(*slot->m_Hero, *slot);
        }));
    }
}

// The cart touches nothing until everything stands in its place.
Routine BossRaidScene::ReleaseCart()
{
    const auto setColliders = [this](bool isEnabled) {
        for (BoxCollider* collider : m_Cart->GetObject().GetAllInChildren<BoxCollider>())
            collider->SetEnabled(isEnabled);
    };
    setColliders(false);
    // Real time, since the game's scale is set to 1 only after this wait; if it came in as 0, a
    // wait in game time would not end.
    co_await RealSeconds(0.1);
    Time::SetScale(1);
    setColliders(true);
}

void BossRaidScene::OnUpdate()
{
    const Input& input = Input::Instance();
    // A press has to be handled before the hold, because StartHold resets the counters that Hold
    // adds to. Several presses in one frame still start a single hold.
    if (m_GauageSystem.UseCurrentGauge) {
        if (std::ranges::count(input.Events(), InputEvent::Type::PointerDown, &InputEvent::type) > 0)
            m_GauageSystem.StartHold();
        if (input.IsPointerHeld())
            m_GauageSystem.Hold(Time::Delta());
    }
    // Outside the condition, because the gauge also changes without a held pointer, when a skill
    // is paid for or SetAmountGauge is called.
    ShowGauge();
}

void BossRaidScene::OnDestroy()
{
    // The heroes were spawned through the manager, so they are removed through it when the raid's
    // scene goes.
    HeroObjectManager::Instance().DestroyHeroes();
}

std::optional<RaidLink::PointGaugeType> BossRaidScene::GaugePointType() const
{
    return m_GauageSystem.UsePointGauge ? std::optional(m_GauageSystem.GaugeType) : std::nullopt;
}

void BossRaidScene::ShowGauge()
{
    const int value = m_GauageSystem.m_FeverGuageValue;
    // shownGauge starts empty, so the first call draws even a gauge of 0. After that the exchange
    // stores the new value and returns the old one, and an unchanged gauge costs no redraw.
    if (std::exchange(shownGauge, value) == value)
        return;
    feverBar->SetValue(m_GauageSystem.GetSlideValue());
    cartSlot->SetGuageLabel(value);
    for (const Ref<RaidGaugePopupHeroItemControl>& slot : heroSlots)
        slot->SetGuageLabel(value);
}

RaidSkill BossRaidScene::SkillOf(HeroClassType heroClass) const
{
    switch (heroClass) {
    case HeroClassType::Warrior: return m_SkillWarrior;
    case HeroClassType::Wizard: return m_SkillWizzard;
    case HeroClassType::Archer: return m_SkillArcher;
    default: return {};
    }
}

void BossRaidScene::OnSlotHeroCallback(Hero& hero, RaidGaugePopupHeroItemControl& control)
{
    const RaidSkill skill = SkillOf(hero.m_Class);
    // Death is tested first, so a click on a dead hero's slot takes nothing from the gauge. Pay
    // both checks and charges: with 50 in the gauge, a cost of 30 leaves 20, and a cost of 60 is
    // refused and leaves 50.
    if (hero.m_IsDead || !m_GauageSystem.Pay(skill.FeverPoint))
        return;
    control.StartLock(skill.SkillTime, 0);
    if (hero.m_Class == HeroClassType::Archer)
        ShootArrow(hero);
}

void BossRaidScene::ShootArrow(const Hero& archer)
{
    RaidBoss* boss = World::FindComponent<RaidBoss>();
    // The boss is looked up first, so no arrow is taken out of the pool when there is nobody to
    // shoot at.
    AttackEffectControl* arrow = boss ? GetSkillArrow() : nullptr;
    if (!arrow)
        return;
    MV::Skill::SkillCriticalDamage skill;
    skill.Init(*boss, m_SkillArcher.SkillTime, m_SkillArcher.FeverAttackPoint);
    // A pooled arrow that has flown before already carries its ArrowControl, and GetOrAdd uses
    // that one again instead of adding a second.
    arrow->GetObject().GetOrAdd<ArrowControl>().Launch(archer.GetObject().Position(), *arrow, skill);
    archer.m_HeroControl->PlayAnimation("raidatk");
    // Queued behind the shot, so that he goes back to standing when it has played.
    archer.m_HeroControl->m_boneHeroController->PlayQueued("idle");
}

void BossRaidScene::OnSlotCartCallback(RaidGaugePopupCartItemControl& control)
{
    if (!m_GauageSystem.Pay(m_SkillCart.FeverPoint))
        return;
    control.StartLock(m_SkillCart.SkillTime);
    auto skill = std::make_unique<MV::Skill::SkillSpeedUp>();
    skill->Init(*m_Cart, m_SkillCart.SkillTime, m_SkillCart.FeverSpeed);
    m_Cart->PushSkill(std::move(skill));
}

Routine BossRaidScene::Win()
{
    // The cart is halted and marked before the wait, so its victory clip has the 3.5 seconds to
    // play; the result is saved only after them.
    StopCart(*m_Cart, Cart::State::Victory);
    m_Cart->m_IsBossDead = true;
    m_Cart->SetSuccessAnim();
    co_await Seconds(VictorySeconds);
    GameInfoManager::Instance().SaveRaidStageInfo();
}

void BossRaidScene::OnGameLose(bool isPlayerDeath)
{
    StopCart(*m_Cart, Cart::State::Death);
    // A cart that has died is playing its own clip.
    if (!isPlayerDeath) {
        m_Cart->m_KeepMoving = false;
        m_Cart->SetFailAnim();
    }
}

TweenPosition& BossRaidScene::SetTweenPosition(Object& target, Vec3 f, Vec3 t, float startDealy, float duration)
{
    // An object keeps a single tween, so a second call overwrites the ends and times of a movement
    // that is still running and starts it afresh.
    auto& tween = target.GetOrAdd<TweenPosition>();
    tween.from = f;
    tween.to = t;
    tween.delay = startDealy;
    tween.duration = duration;
    tween.Restart();
    return tween;
}

void BossRaidScene::DecreaseItem()
{
    --iItemCount;
    ShowItemCount();
}

void BossRaidScene::ShowItemCount() const
{
    itemCountLabel->SetText(Format("ItemCount : {0}", iItemCount));
}
