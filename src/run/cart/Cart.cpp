/*
 * Runs the cart from creation to death: it gathers its parts, takes its starting values, and then
 * updates its state, skills, wind effect and drawing order in each frame. OnCreate must come
 * first, because the rig is reached through the control found there. Init then lays down the
 * merchant's values, which OnStart replaces with the server's in a stage or a tomb. Skills are
 * owned by one list, from which they drop out when released or no longer active. Once m_IsDie is
 * set, the frame update and the rolling sound both stop.
 */
#include "run/cart/Cart.h"

#include "engine/animation/BoneAnimation.h"
#include "engine/render/Camera.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "foundation/sound/SoundManager.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/merchant/CharController.h"
#include "run/camera/FollowCartCamera.h"
#include "run/cart/TileEffectControl.h"
#include "run/hud/HpBar.h"
#include "run/stage/RaidLink.h"
#include "run/stage/StageManager.h"

#include <algorithm>

using MV::Skill::SkillType;

DEFINE_COMPONENT(Cart, m_HpBar, m_StopPointEff, m_MoveSpeed, m_nOriginSpeed, m_HpMax, m_nHp, m_WayIndex, m_TargetIndex,
                 m_ArrivedWayPoint, m_KeepMoving, m_IsLookAtRight, m_bBlinkMode, m_bReviveMode, m_IsDie,
                 m_IsCartControl, m_IsReserveWayPoint, m_IsBossDead, m_IsMeetHeroId, m_TouchTime, m_CartControl,
                 m_Camera, m_WindEffect, m_function1, m_function2, m_function3, m_function4, m_function5, m_function6,
                 m_function7)

bool Cart::IsRaid()
{
    return StageManager::Instance().m_GameMode == StageManager::GameMode::Raid;
}

void Cart::OnCreate()
{
    // Model() dereferences this without a check, so it has to be set before the tint is read
    // below, and the object needs a CartControl beside the Cart.
    m_CartControl = Get<CartControl>();
    if (const Camera* camera = Camera::Main())
        m_Camera = camera->GetObject().Add<FollowCartCamera>();
    // The scene is searched only when the template brings no bar of its own; only a bar found here
    // is told to follow the cart.
    const Object* barObject = m_HpBar ? nullptr : World::Find("HpBar");
    if (auto* bar = barObject ? barObject->Get<HpBar>() : nullptr) {
        m_HpBar = bar;
        m_HpBar->SetTarget(GetObject(), {0, 80, 0});
    }
    if (!m_StopPointEff)
        m_StopPointEff = World::Find("Effect_objUi01");
    m_nOriginSpeed = m_MoveSpeed;
    // Blink_Col tints the model and puts this colour back when it ends.
    m_OriginColor = Model().Tint();
}

void Cart::OnStart()
{
    // Init writes the merchant's speed and hit points, so it must run before the server's values
    // or it would overwrite them. In the raid the merchant's values stay.
    Init();
    const StageManager::GameMode mode = StageManager::Instance().m_GameMode;
    if (mode == StageManager::GameMode::InGame)
        SetCartInfo(DungeonController::gameData());
    else if (mode == StageManager::GameMode::Tomb)
        SetTombCartInfo(DungeonController::tombData());
    StartRoutine(PlayRollingSound());
}

void Cart::Init()
{
    m_WayPointList = StageLayout::TrackPoints();
    // The same points from last to first, for riding the track backwards.
    m_ReserveWayPointList.assign(m_WayPointList.rbegin(), m_WayPointList.rend());
    GoToFirstWayPoint();
    if (const auto* marker = m_StopPointEff ? m_StopPointEff->Get<TileEffectControl>() : nullptr)
        marker->SetTileEffect(TileEffectControl::TileEffectType::Blue);

    const CharController merchant;
    m_MoveSpeed = m_nOriginSpeed = merchant.Speed();
    m_HpMax = m_nHp = merchant.HP();
    // Restarting by name drops a showing that is still waiting, so a second Init does not add the
    // artifact gains twice from two pending routines.
    RestartRoutine("ShowArtifactValue", ShowArtifactValue());
}

void Cart::ChangeState(State state)
{
    using namespace MV::State::CartState;
    switch (state) {
    case State::Idle: return m_Machine.ChangeState(IdleState::Instance());
    case State::Run: return m_Machine.ChangeState(RunState::Instance());
    case State::Death: return m_Machine.ChangeState(DeathState::Instance());
    case State::Victory: return m_Machine.ChangeState(VictoryState::Instance());
    default: return;
    }
}

void Cart::OnUpdate()
{
    // A dead cart stands still in every respect: its state, its skills and its drawing order are
    // left as they were.
    if (m_IsDie)
        return;
    m_Machine.Update();
    UpdateSkills();
    const Vec3 position = GetObject().Position();
    if (m_WindEffect && m_WindEffect->IsActiveSelf())
        m_WindEffect->SetPosition(position + Vec3(0, 0.2F, 0));
    Model().SetSortingOrder(StageLayout::SortingOrderAt(position.y));
}

BoneAnimation& Cart::Model() const
{
    return *m_CartControl->m_CartBoneControl;
}

void Cart::ShowHp(float fraction) const
{
    if (m_HpBar)
        m_HpBar->SetProgress(fraction);
}

Routine Cart::PlayRollingSound()
{
    while (!m_IsDie) {
        // While the cart stands or is being revived, the routine stays alive and looks again every
        // tenth of a second.
        if (m_ArrivedWayPoint || m_bReviveMode) {
            co_await Seconds(0.1);
            continue;
        }
        SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_ChaMove01");
        co_await Seconds(0.12);
        SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_ChaMove02");
        co_await Seconds(0.12);
    }
}

void Cart::PushSkill(std::unique_ptr<MV::Skill::Skill> skill)
{
    if (!skill)
        return;
    // Read now, because the pointer is null once the skill has been moved into the list.
    const SkillType type = skill->GetSkillType();
    // A skill that allows no duplicates replaces the one of its type; others pile up, each with
    // its own run.
    if (!skill->m_AllowDuplicates)
        ReleaseSkill(type);
    m_SkillList.push_back(std::move(skill));
    if (type != SkillType::SpeedUp)
        return;

    // The raid is asked for a wind effect only while the cart has none; after that the same one is
    // hidden and shown again.
    RaidLink* raid = m_WindEffect ? nullptr : RaidLink::Find();
    if (const Component* wind = raid ? raid->TakeSkillWind() : nullptr)
        m_WindEffect = wind->GetObject();
    if (m_WindEffect) {
        m_WindEffect->SetActive(true);
        m_WindEffect->SetPosition(GetObject().Position() + Vec3(0, 1, 0));
    }
}

void Cart::ReleaseSkill(SkillType type)
{
    // New skills go to the back of the list, so the first match is the oldest.
    const auto oldest = std::ranges::find(m_SkillList, type, &MV::Skill::Skill::GetSkillType);
    if (oldest == m_SkillList.end())
        return;
    m_SkillList.erase(oldest);
    if (type == SkillType::SpeedUp)
        HideWind();
}

void Cart::UpdateSkills()
{
    // Counting down by index stays valid if an Update pushes a skill: the newcomer lands at the
    // back and waits for the next frame.
    for (std::size_t i = m_SkillList.size(); i > 0; --i)
        m_SkillList[i - 1]->Update();
    if (std::erase_if(m_SkillList, [](const auto& skill) { return !skill->m_IsActive; }) > 0)
        HideWind();
}

void Cart::HideWind() const
{
    if (m_WindEffect)
        m_WindEffect->SetActive(false);
}
