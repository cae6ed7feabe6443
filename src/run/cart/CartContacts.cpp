// What happens when the cart touches a monster, the chaser or a hero.

#include "engine/animation/BoneAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "foundation/sound/SoundManager.h"
#include "run/camera/CameraSetControl.h"
#include "run/cart/Cart.h"
#include "run/heroes/HeroNavigationControl.h"
#include "run/hud/InGameUIControl.h"
#include "run/monsters/FollowMonster.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/StageManager.h"

namespace {

constexpr Color HurtTint{1, 0, 0};
constexpr double BlinkPhase = 0.1;
constexpr float BlinkSpeed = 0.8F;
// In the raid, a cart that has been pushed for longer than this rolls past a hero.
constexpr double PassingAfter = 0.05;

// True for the ordinary stage alone; a tomb and a raid both answer false.
bool IsStage()
{
    return StageManager::Instance().m_GameMode == StageManager::GameMode::InGame;
}

void ShakeCamera()
{
    const Camera* camera = Camera::Main();
    if (const auto* control = camera ? camera->Get<CameraSetControl>() : nullptr)
        control->DamageEffect();
}

} // namespace

void Cart::OnTriggerEnter(Collider& other)
{
    if (other.Tag() == BossMonsterTag) {
        auto* chaser = other.Get<FollowMonster>();
        // While the cart has not got beyond its first point, the chaser's touch does nothing.
        if (chaser && m_WayIndex != 0) {
            chaser->SetEndMode();
            StartRoutine(TombDieByBoss());
        }
    } else if (other.Tag() == MonsterTag) {
        // A real hit is tested first, so a collider that touches both layers counts as a hit. The
        // Avoid layer alone is a near miss, which changes the merchant's face and costs nothing.
        if (other.IsTouchingLayers(LayerBit("Monster")))
            CollisionMonster(other.GetObject());
        else if (other.IsTouchingLayers(LayerBit("Avoid")))
            m_CartControl->RestartRoutine("ChangeAvoidFace", m_CartControl->ChangeAvoidFace());
    } else if (other.Tag() == HeroTag) {
        // In a stage a hero is met on every touch. Elsewhere the cart rolls past if the pointer is
        // held and it set off at least 0.05 seconds ago, or if another meeting is being handled.
        const bool isPassing = m_KeepMoving && Time::Real() - m_TouchTime >= PassingAfter;
        if (IsStage() || !(m_IsCartControl || isPassing))
            CollisionHero(other.GetObject());
    }
}

void Cart::OnTriggerStay(Collider& other)
{
    // Entering is reported once, so a hero who was passed over with the pointer held is picked up
    // here when it is let go within his collider. He must still lie ahead and not be the one just
    // met.
    if (!IsRaid() || other.Tag() != HeroTag || Input::Instance().IsPointerHeld() || m_IsCartControl)
        return;
    if (const auto* hero = other.Get<Hero>(); hero && !IsIgnoreHeroRaid(*hero) && hero->m_HeroId != m_IsMeetHeroId)
        CollisionHero(other.GetObject());
}

void Cart::OnTriggerExit(Collider& other)
{
    // Forgetting the hero lets OnTriggerStay consider him again on a later pass.
    if (IsRaid() && other.Tag() == HeroTag)
        m_IsMeetHeroId = -1;
}

void Cart::CollisionMonster(Object& monsterTrans)
{
    const auto* monster = monsterTrans.Get<MonsterMove>();
    if (m_bReviveMode || m_bBlinkMode || m_IsDie || !monster || monster->m_IsFreeze)
        return;
    // The evasion is rolled before any state changes, so an evaded hit brings no blink and the
    // next contact rolls afresh.
    if (Function7())
        return StartRoutine(PlayEvadeEff());

    // Set before Blink_Col starts, since this flag both keeps its loop going and turns away
    // further hits.
    m_bBlinkMode = true;
    SetDamage(Function2(monster->GetAttackPoint()), RaidHpControl::Size::small);
    if (!m_IsDie) {
        SetStopState();
        StartRoutine(Blink_Col());
    }
    ShakeCamera();
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_ChaCrash02");
    // The guard at the top let the hit in only with this flag down, so if it is up now, SetDamage
    // has just granted a revival.
    if (m_bReviveMode)
        StartRoutine(PlayReviveEff());
}

void Cart::SetDamage(int damage, RaidHpControl::Size size)
{
    if (m_IsDie)
        return;
    m_nHp -= damage;
    OnDamage(damage, size);
    // A hit of 50 on 30 hit points leaves -20, which becomes 1 if the revival roll succeeds and 0
    // if the cart dies. The bar is drawn after this, so it does not see the negative value.
    if (m_nHp <= 0) {
        if (Function4()) {
            m_nHp = 1;
            m_bReviveMode = true;
        } else {
            m_nHp = 0;
            OnDie();
        }
    }
    ShowHp(static_cast<float>(m_nHp) / static_cast<float>(m_HpMax));
}

void Cart::OnDamage(int damage, RaidHpControl::Size size) const
{
    RaidHpControl::Show(-damage, GetObject(), RaidHpControl::HpColor::Hero, size);
}

void Cart::ShowDamageFont(int value) const
{
    if (value > 0)
        RaidHpControl::Show(value, GetObject(), RaidHpControl::HpColor::Heal, RaidHpControl::Size::small);
}

Routine Cart::Blink_Col()
{
    // A cart with speed 5 limps at 4 until the blink is over.
    m_MoveSpeed = m_nOriginSpeed * BlinkSpeed;
    do {
        Model().SetTint(HurtTint);
        co_await Seconds(BlinkPhase);
        Model().SetTint({});
        co_await Seconds(BlinkPhase);
        // Looked at once per red and plain pair, so the blink lasts at least 0.2 seconds and goes
        // on until the cart stands at its target point.
        if (GetIsArrivedTargetPoint())
            m_bBlinkMode = false;
    } while (m_bBlinkMode);

    co_await NextFrame();
    Model().SetTint(m_OriginColor);
    m_MoveSpeed = m_nOriginSpeed;
    // The shield follows the blink rather than overlapping it, which makes the two protections add
    // up.
    StartRoutine(PlayGodMode(Function5()));
}

void Cart::CollisionHero(Object& heroTrans)
{
    auto* hero = heroTrans.Get<Hero>();
    if (m_IsDie || !hero)
        return;
    // A hero is dealt with once. Touching him again in a stage only sets the cart running;
    // elsewhere it has no effect.
    if (hero->m_IsVisited) {
        if (IsStage())
            ChangeState(State::Run);
        return;
    }
    // Outside a stage, both trigger handlers check this flag, so no second meeting starts while
    // OnMeetHero is at work.
    m_IsCartControl = true;
    m_IsMeetHeroId = hero->m_HeroId;
    OnMeetHero(*hero);
    m_IsCartControl = false;
}

void Cart::OnMeetHero(Hero& hero) const
{
    const InGameUIControl* screen = InGameUIControl::Instance();
    if (HeroNavigationControl* bar = IsStage() && screen ? screen->heroNavigationControl() : nullptr)
        bar->SetHeroDeal(hero.m_HeroId, Hero::SymbolState::Wait);
    hero.m_IsVisited = true;
}

bool Cart::IsIgnoreHeroRaid(const Hero& hero) const
{
    const Vec3 toHero = hero.GetObject().Position() - GetObject().LocalPosition();
    // An axis along which the cart does not move never counts. Moving straight up, a hero 2 above
    // gives 2 * 1 and is ahead, 2 below gives -2 and is not, whatever his x.
    const auto isAhead = [](float distance, float direction) { return direction != 0 && distance * direction >= 0; };
    return !isAhead(toHero.x, m_MoveDir.x) && !isAhead(toHero.y, m_MoveDir.y);
}
