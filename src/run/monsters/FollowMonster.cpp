/*
 * Walks the chaser along the track's points as a state machine: FSM runs the routine of the
 * current state, and that routine picks the next. From GetWayPoint it goes through WaitDelay to
 * MoveNextElement, which takes one step a frame and turns aside to PlaySkill at stop points. Idle
 * ends the loop, at the last point or after SetEndMode.
 */
#include "run/monsters/FollowMonster.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DefineComponent.h"
#include "gamestate/dungeon/DungeonController.h"

DEFINE_COMPONENT(FollowMonster, followmonsterAnimator, moveSpeed, waitTime, stopTime, State)

void FollowMonster::initMonster()
{
    GetObject().SetLayer("Chaser");
    spriteRenderer = GetObject().GetInChildren<SpriteRenderer>();
    State = FollowState::GetWayPoint;
    SetMonster();
    StartRoutine(FSM());
}

void FollowMonster::SetMonster()
{
    const DungeonController dungeon;
    moveSpeed = dungeon.GetTombBossSpd();
    waitTime = dungeon.GetTombBossDelay();
    stopTime = dungeon.GetTombBossStopTime();
}

Routine FollowMonster::FSM()
{
    while (State != FollowState::Idle) {
        if (State == FollowState::GetWayPoint)
            co_await GetWayPoint();
        else if (State == FollowState::WaitDelay)
            co_await WaitDelay();
        else if (State == FollowState::PlaySkill)
            co_await PlaySkill();
        else
            co_await MoveNextElement();
    }
}

Routine FollowMonster::GetWayPoint()
{
    WayPointList = StageLayout::TrackPoints();
    if (!WayPointList.empty())
        GetObject().SetPosition(WayPointList.front()->Position());
    // It stands on point 0 already and heads for point 1. A track of one point or none leaves
    // nowhere to go, and the chaser turns Idle.
    elementCount = 1;
    State = elementCount < WayPointList.size() ? FollowState::WaitDelay : FollowState::Idle;
    co_await NextFrame();
}

Routine FollowMonster::WaitDelay()
{
    spriteRenderer->SetEnabled(false);
    co_await Seconds(waitTime);
    spriteRenderer->SetEnabled(true);
    State = FollowState::MoveNextElement;
}

Routine FollowMonster::MoveNextElement()
{
    Object& object = GetObject();
    const Object& point = *WayPointList[elementCount];
    const Vec3 from = object.LocalPosition();
    const Vec3 target = point.LocalPosition();
    Vec3 place = MoveTowards(from, target, moveSpeed * Time::Delta());
    if (glm::distance(place, target) < StageLayout::ArrivalDistance) {
        place = target;
        // The end is tested first, so a stop tag on the last point brings no pause. The tag read
        // below is still that of the point just reached, though the index has moved on.
        if (++elementCount == WayPointList.size())
            State = FollowState::Idle;
        else if (point.Tag() == StageLayout::StopPointTag)
            State = FollowState::PlaySkill;
    }
    object.SetLocalPosition(place);
    object.SetLocalScale({target.x > from.x ? 1 : -1, 1});
    spriteRenderer->SetSortingOrder(StageLayout::SortingOrderAt(object.Position().y));
    co_await NextFrame();
}

Routine FollowMonster::PlaySkill()
{
    co_await Seconds(stopTime);
    State = FollowState::MoveNextElement;
}

void FollowMonster::SetEndMode()
{
    State = FollowState::GameEnd;
    GameEnd();
}

void FollowMonster::GameEnd()
{
    Time::SetScale(0);
    followmonsterAnimator->Stop();
    followmonsterAnimator->SetTrigger("Attack");
    // Idle as well as stopped: GameEnd has no branch of its own in FSM and would fall through to
    // walking.
    State = FollowState::Idle;
    StopAllRoutines();
}
