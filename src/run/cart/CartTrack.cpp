// How the cart rides its track.

#include "engine/animation/BoneAnimation.h"
#include "engine/core/Time.h"
#include "run/camera/FollowCartCamera.h"
#include "run/cart/Cart.h"
#include "run/heroes/HeroObjectManager.h"
#include "run/stage/RaidLink.h"

#include <algorithm>

namespace {

// Only a level way turns the cart: 1 to the right, -1 to the left, otherwise 0.
int SideOf(Vec3 way)
{
    // The comparison is exact: a way of (3, 0.01, 0) gives 0, and LookAtSide then keeps the side
    // the cart had.
    return way.y == 0 && way.z == 0 ? static_cast<int>(glm::sign(way.x)) : 0;
}

void ForgetVisits()
{
    for (const Ref<Hero>& hero : HeroObjectManager::Instance().GetCurStageHeroes())
        if (hero)
            hero->m_IsVisited = false;
}

} // namespace

// m_WayIndex and m_TargetIndex count within whichever list is in use, so switching
// m_IsReserveWayPoint calls for new indices, as in ArriveInRaid.
const std::vector<Ref<Object>>& Cart::GetWayPointList() const
{
    return m_IsReserveWayPoint ? m_ReserveWayPointList : m_WayPointList;
}

// Takes an index out of range and answers null; the callers use that to look one point ahead and
// to end their loops.
const Object* Cart::Point(int index) const
{
    return index >= 0 && index <= LastIndex() ? GetWayPointList()[static_cast<std::size_t>(index)].Get() : nullptr;
}

Vec3 Cart::GetCurrentWayPoint() const
{
    const Object* point = Point(m_WayIndex);
    return point ? point->LocalPosition() : GetLastWayPoint();
}

Vec3 Cart::GetLastWayPoint() const
{
    const Object* point = Point(LastIndex());
    return point ? point->LocalPosition() : Vec3(0);
}

bool Cart::GetIsArrivedTargetPoint() const
{
    return !Point(m_TargetIndex) || m_TargetIndex == m_WayIndex;
}

// Tells a point that is merely passed from one where the cart may stop. A missing point counts as
// passed.
bool Cart::CheckWayPoint() const
{
    const Object* point = Point(m_WayIndex);
    return !point || point->Tag() == WayPointTag;
}

void Cart::GoToFirstWayPoint()
{
    m_KeepMoving = m_bReviveMode = m_bBlinkMode = m_IsDie = false;
    m_ArrivedWayPoint = true;
    m_nHp = m_HpMax;
    ShowHp(1);
    ChangeState(State::Idle);

    m_MoveDir = Vec3(0);
    m_WayIndex = m_TargetIndex = 0;
    if (const Object* first = Point(0))
        GetObject().SetLocalPosition(first->LocalPosition());
    if (m_Camera && !IsRaid())
        m_Camera->ResetPosition();
    ForgetVisits();
    // The search starts at 1 because the cart already stands on point 0.
    ShowStopPointEffect(1);
    LookAtSide(1);
}

void Cart::StartMoving()
{
    // Must be cleared first: FindNextTargetPoint returns at once while it is set, and the cart
    // would keep its old target.
    m_ArrivedWayPoint = false;
    m_TouchTime = Time::Real();
    // A revived cart goes on to the point that it was heading for.
    if (!(m_bReviveMode && m_bBlinkMode))
        FindNextTargetPoint();
    ChangeState(State::Run);
}

void Cart::FindNextTargetPoint()
{
    if (m_ArrivedWayPoint)
        return;
    // Held at the last index, so at the end of the list the target stays where it is.
    m_TargetIndex = std::min(m_TargetIndex + 1, LastIndex());
    if (const Object* target = Point(m_TargetIndex))
        LookAtSide(SideOf(target->LocalPosition() - GetObject().LocalPosition()));
}

void Cart::LookAtSide(int side)
{
    if (side != 0)
        m_IsLookAtRight = side > 0;
    Object& model = Model().GetObject();
    const Vec2 scale = model.LocalScale();
    // The sign is set rather than flipped, so repeated calls are harmless: a width of 0.8 becomes
    // -0.8 to the left and stays so.
    model.SetLocalScale({std::copysign(scale.x, m_IsLookAtRight ? 1.0F : -1.0F), scale.y});
}

void Cart::MoveProcess()
{
    const Object* point = Point(m_TargetIndex);
    if (!point || m_IsDie || (m_IsBossDead && IsRaid()))
        return;
    const Vec3 target = point->LocalPosition();
    // Looks one leg ahead: the cart already faces the way that follows its target while it still
    // rides there. At the last point there is no such leg, and the side stays.
    if (const Object* after = Point(m_TargetIndex + 1))
        LookAtSide(SideOf(after->LocalPosition() - target));

    Object& object = GetObject();
    m_MoveDir = Normalized(target - object.LocalPosition());
    // The speed is in units per second of game time: 2 at a frame of 0.02 s makes a step of 0.04.
    const Vec3 place = MoveTowards(object.LocalPosition(), target, m_MoveSpeed * Time::Delta());
    if (glm::distance(place, target) >= StageLayout::ArrivalDistance) {
        object.SetLocalPosition(place);
    } else {
        // Close enough counts as there. Snapping to the point keeps small remainders from adding
        // up over the legs.
        object.SetLocalPosition(target);
        // Set before the arrival is handled, because CheckWayPoint and both arrival methods read
        // the reached point from it.
        m_WayIndex = m_TargetIndex;
        if (IsRaid())
            ArriveInRaid();
        else
            Arrive();
        // Tested after the arrival, which may have switched lists and put m_WayIndex back to 0;
        // the search then starts from the new place.
        if (!CheckWayPoint())
            ShowStopPointEffect(m_WayIndex + 1);
    }

    if (m_Camera && !IsRaid())
        m_Camera->CameraUpdate(object.LocalPosition().y, GetLastWayPoint().y);
}

void Cart::Arrive()
{
    GoOnOrStop();
    if (m_WayIndex >= LastIndex())
        ClearStage();
}

void Cart::ArriveInRaid()
{
    // Kept from before the list and the index change, since the gauge test at the end still asks
    // about the point that was reached.
    const std::string kind = Point(m_WayIndex)->Tag();
    if (kind == StartPointTag || kind == EndReversePointTag) {
        m_IsReserveWayPoint = kind == EndReversePointTag;
        // The point is the first of the list that is ridden from here on.
        m_WayIndex = m_TargetIndex = 0;
        ForgetVisits();
    } else if (kind == EndCyclePointTag) {
        // FindNextTargetPoint adds one, so the next target is point 0 and the lap begins again.
        // m_WayIndex stays, so GoOnOrStop still judges the point just reached.
        m_TargetIndex = -1;
        ForgetVisits();
    }
    GoOnOrStop();

    RaidLink* raid = RaidLink::Find();
    const auto filling = raid ? raid->GaugePointType() : std::nullopt;
    if (filling && EnumName(*filling) == kind)
        raid->SetAmountGauge();
}

void Cart::GoOnOrStop()
{
    const bool isPass = CheckWayPoint();
    if (!isPass)
        m_bBlinkMode = false;
    // A way point is passed in any case; at another point the cart stops unless the control is
    // held. The flag must be settled before FindNextTargetPoint, which tests it.
    m_ArrivedWayPoint = !isPass && !m_KeepMoving;
    if (m_ArrivedWayPoint)
        ChangeState(State::Idle);
    else if (!m_bReviveMode)
        FindNextTargetPoint();
}

void Cart::ShowStopPointEffect(int index) const
{
    if (!m_StopPointEff)
        return;
    // Way points are skipped. If no stop follows, the loop runs out and the effect stays where it
    // was.
    for (; const Object* point = Point(index); ++index) {
        const std::string& kind = point->Tag();
        if (kind == StopPointTag || kind == StartPointTag || kind == EndPointTag)
            return m_StopPointEff->SetLocalPosition(point->LocalPosition());
    }
}
