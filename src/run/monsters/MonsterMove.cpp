/*
 * Moves a monster along its legs and governs when it is there at all. MonsterStart launches two
 * routines side by side: FSM lays the path, waits out the delay and walks leg after leg, while
 * HideMonster, if there is a hide time, takes the monster away and may ask FSM for a respawn
 * through m_eMonsterState. Both count time with Rest and Delta, which stand still while m_IsFreeze
 * is set. Leg offsets are measured from initVector, the local place at the start.
 */
#include "run/monsters/MonsterMove.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "foundation/resources/MVResource.h"
#include "run/cart/Cart.h"

namespace {

constexpr std::string_view ShowParameter = "SHOW";
// SHOW comes on when a monster is due, which may be long before it is seen.
constexpr std::string_view AppearClip = "appear";
constexpr std::string_view PathHolder = "MonsterWay";
constexpr float VanishSeconds = 0.1F;
constexpr Color FrozenTint{0, 0, 1};

// The places a unit apart on every stretch from one leg's end to the next, as far as `beyond` past the stretch's end.
std::vector<Vec3> PathPlaces(const std::vector<MoveElement>& legs, Vec2 origin, float beyond)
{
    std::vector<Vec3> places;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const std::optional<std::size_t> next = i + 1 < legs.size() ? i + 1 : legs[i].RepeatIndex();
        if (!next)
            break;
        const Vec3 from(origin + legs[i].Offset(), 0);
        const Vec3 stretch(legs[*next].Offset() - legs[i].Offset(), 0);
        // For a stretch of 3, a beyond of 0 gives places at 0, 1 and 2 and leaves the end to the
        // next stretch; a beyond of 1 adds the one at 3.
        for (int j = 0; static_cast<float>(j) < glm::length(stretch) + beyond; ++j)
            places.push_back(from + Normalized(stretch) * static_cast<float>(j));
    }
    return places;
}

void Lay(const std::string& path, const std::vector<Vec3>& places)
{
    if (path.empty() || places.empty())
        return;
    const std::shared_ptr<Template> source = MVResource::Load(path, true);
    Object& holder = StageLayout::FindOrMakeHolder(PathHolder);
    for (const Vec3& place : places)
        if (Object* copy = source ? source->Instantiate(&holder) : nullptr)
            copy->SetPosition(place);
}

} // namespace

DEFINE_COMPONENT(MonsterMove, pathTile, stopMark, m_aMoveElementArray, m_fDelayTime, m_RandomDelayTimeOn,
                 m_fDelayTimeMin, m_fDelayTimeMax, m_fHideTime, m_RespawnOn, m_fRespownTime, m_IsFreeze, m_bDrawLine,
                 m_bDrawMonsterStopPoint, m_iAttackPoint, m_eMonsterState)

void MonsterMove::OnMessage(std::string_view message, const std::string& /*argument*/)
{
    if (message == StartMessage)
        MonsterStart();
}

void MonsterMove::MonsterStart()
{
    // A second start message must not leave two FSMs driving one monster.
    StopAllRoutines();
    spriteRenderer = Get<SpriteRenderer>();
    auto* own = Get<Animator>();
    animator = own && own->HasBool(ShowParameter) ? own : nullptr;
    if (m_RandomDelayTimeOn)
        m_fDelayTime = Random::Range(m_fDelayTimeMin, m_fDelayTimeMax + 1);
    initVector = GetObject().LocalPosition();

    m_eMonsterState = MonsterState::DrawLine;
    SetPresent(false);
    // Counted from the start, so the delay is added: a delay of 2 and a hide time of 3 take the
    // monster away after about 5 seconds. With a hide time of 0 it is not taken away.
    if (m_fHideTime != 0)
        StartRoutine(HideMonster(m_fDelayTime + m_fHideTime));
    StartRoutine(FSM());
}

void MonsterMove::SetMosterTombInfo(float speed, int attackPoint)
{
    // A speed of 0.5 turns a leg's 4 into 6. The legs are changed in place, so a second call
    // multiplies the result of the first.
    for (MoveElement& leg : m_aMoveElementArray)
        leg.speed *= speed + 1;
    m_iAttackPoint = attackPoint;
}

void MonsterMove::SetFreeze(float freezeTime)
{
    m_IsFreeze = true;
    Get<SpriteRenderer>()->SetTint(FrozenTint);
    RestartRoutine("Thaw", Thaw(freezeTime));
}

Routine MonsterMove::Thaw(float after)
{
    // Not Rest, which cannot end while the monster is frozen and so would never thaw it.
    co_await Seconds(after);
    Get<SpriteRenderer>()->SetTint({});
    m_IsFreeze = false;
}

void MonsterMove::AnimatorShow(bool isShow) const
{
    if (animator)
        animator->SetBool(ShowParameter, isShow);
}

Routine MonsterMove::FSM()
{
    // Has no end of its own: an Idle monster waits here frame by frame, so that a Respawn set by
    // HideMonster is still noticed.
    for (;;) {
        if (m_eMonsterState == MonsterState::DrawLine)
            co_await DrawLine();
        else if (m_eMonsterState == MonsterState::WaitDelay)
            co_await WaitDelay();
        else if (m_eMonsterState == MonsterState::Respawn)
            co_await Respawn();
        else if (m_eMonsterState == MonsterState::MoveNextElement && elementCount < m_aMoveElementArray.size())
            co_await MoveNextElement();
        else
            co_await NextFrame();
    }
}

Routine MonsterMove::DrawLine()
{
    co_await NextFrame();
    if (m_bDrawLine)
        LayPath();
    if (m_bDrawMonsterStopPoint)
        MarkStopPoints();
    m_eMonsterState = MonsterState::WaitDelay;
    co_await NextFrame();
}

void MonsterMove::LayPath() const
{
    Lay(pathTile, PathPlaces(m_aMoveElementArray, GetObject().Position(), 1));
}

void MonsterMove::MarkStopPoints() const
{
    const Object* player = World::FindWithTag(StageLayout::PlayerTag);
    Cart* cart = player ? player->Get<Cart>() : nullptr;
    if (!cart)
        return;
    // With nothing beyond the end, a corner between two stretches is not listed by both, which
    // would mark it twice.
    const std::vector<Vec3> path = PathPlaces(m_aMoveElementArray, GetObject().Position(), 0);
    std::vector<Vec3> crossings;
    for (const Ref<Object>& point : cart->GetWayPointList()) {
        for (const Vec3& place : path) {
            if (point->Tag() == Cart::StopPointTag &&
                glm::distance(point->Position(), place) < StageLayout::ArrivalDistance) {
                crossings.push_back(place);
                cart->AddMonsterStopPoint(place);
            }
        }
    }
    Lay(stopMark, crossings);
}

Routine MonsterMove::WaitDelay()
{
    // Set before the rest, so that a state set by another routine meanwhile is not overwritten.
    m_eMonsterState = MonsterState::MoveNextElement;
    AnimatorShow(true);
    co_await Rest(m_fDelayTime);
    SetPresent(true);
}

Routine MonsterMove::MoveNextElement()
{
    Object& object = GetObject();
    const MoveElement& leg = m_aMoveElementArray[elementCount];
    const Vec2 from = object.LocalPosition();
    const Vec2 target = Vec2(initVector) + leg.Offset();

    if (leg.speed >= MoveElement::JumpSpeed) {
        object.SetLocalPosition(Vec3(target, 0));
        AdvanceLeg();
        // A jump takes no time, but a loop of nothing else must not hold up the frame.
        if (++jumpsInARow > m_aMoveElementArray.size())
            co_await Rest(0);
        co_return;
    }
    jumpsInARow = 0;

    const float duration = glm::distance(from, target) / leg.speed;
    // Looked up once: this loop is all that a monster costs in most frames.
    SpriteRenderer& sprite = *spriteRenderer;
    // The parent's share of the height, read once; it holds as long as the parent stays put during
    // the leg.
    const float rootY = object.Position().y - from.y;
    for (;;) {
        co_await NextFrame();
        moveTime += Delta();
        if (moveTime >= duration && !m_IsFreeze)
            break;
        const Vec2 place = Lerp(from, target, moveTime < duration ? moveTime / duration : 1.0F);
        object.SetLocalPosition(Vec3(place, 0));
        sprite.SetFlipX(target.x > place.x);
        sprite.SetSortingOrder(StageLayout::SortingOrderAt(rootY + place.y));
    }
    AdvanceLeg();
    // What ran over counts towards the next leg: 3.02 seconds on a leg of 3 leave 0.02, so the
    // walk does not fall behind by a part of a frame at each leg.
    moveTime -= duration;
    object.SetLocalPosition(Vec3(target, 0));
}

void MonsterMove::AdvanceLeg()
{
    // On the last of three legs, a repeat index of 1 leads back to leg 1; without one the index
    // becomes 3 and the monster turns Idle.
    elementCount = m_aMoveElementArray[elementCount].RepeatIndex().value_or(elementCount + 1);
    if (elementCount >= m_aMoveElementArray.size())
        m_eMonsterState = MonsterState::Idle;
}

Routine MonsterMove::HideMonster(float after)
{
    co_await Rest(after);
    AnimatorShow(false);
    co_await Rest(VanishSeconds);
    SetPresent(false);
    if (m_RespawnOn)
        m_eMonsterState = MonsterState::Respawn;
    else
        SetActive(false);
}

Routine MonsterMove::Respawn()
{
    AnimatorShow(true);
    co_await Rest(m_fRespownTime);
    GetObject().SetLocalPosition(initVector);
    elementCount = 0;
    SetPresent(true);
    m_eMonsterState = MonsterState::MoveNextElement;
    // Each HideMonster ends after one hiding, so a respawn needs its own. The time runs from the
    // reappearance, with no delay added.
    StartRoutine(HideMonster(m_fHideTime));
}

Routine MonsterMove::Rest(float seconds)
{
    // Frame times add up inexactly.
    constexpr double Tolerance = 1e-5;
    double left = seconds;
    // Waits at least one frame even for 0 seconds, which the guard against endless jumps relies
    // on.
    do {
        co_await NextFrame();
        left -= Delta();
    } while (left > Tolerance || m_IsFreeze);
}

float MonsterMove::Delta() const
{
    return m_IsFreeze ? 0 : Time::Delta();
}

void MonsterMove::SetPresent(bool isPresent) const
{
    spriteRenderer->SetEnabled(isPresent);
    spriteRenderer->SetSortingOrder(StageLayout::SortingOrderAt(GetObject().Position().y));
    // The collider goes on and off with the sprite, so that a hidden monster cannot be touched.
    if (auto* collider = Get<BoxCollider>())
        collider->SetEnabled(isPresent);
    if (isPresent && animator && std::ranges::count(animator->Clips(), AppearClip, &Clip::name) > 0)
        animator->Play(AppearClip);
}
