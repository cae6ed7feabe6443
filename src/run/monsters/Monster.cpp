/*
 * Walks its object through the list of legs, one step a frame, until FSM sees Idle. HeadFor
 * decides between moving and stopping for each new index, so an index past the end is the normal
 * way to finish.
 */
#include "run/monsters/Monster.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "run/stage/StageLayout.h"

DEFINE_COMPONENT(Monster, m_aMoveElementArray, m_iAttackPoint)

void Monster::OnStart()
{
    GetObject().SetLocalPosition(Vec3(0));
    m_eMonsterState = m_aMoveElementArray.empty() ? MonsterState::Idle : MonsterState::InitFirstPosition;
    StartRoutine(FSM());
}

Routine Monster::FSM()
{
    while (m_eMonsterState != MonsterState::Idle) {
        if (m_eMonsterState == MonsterState::InitFirstPosition)
            InitFirstPosition();
        else
            MoveNextElement();
        co_await NextFrame();
    }
}

void Monster::InitFirstPosition()
{
    GetObject().SetLocalPosition(Vec3(m_aMoveElementArray.front().Offset(), 0));
    HeadFor(1);
}

void Monster::MoveNextElement()
{
    const MoveElement& leg = m_aMoveElementArray[elementCount];
    const Vec3 target(leg.Offset(), 0);
    const Vec3 place = MoveTowards(GetObject().LocalPosition(), target, leg.speed * Time::Delta());
    GetObject().SetLocalPosition(place);
    // With three elements, 2 leads to 3 and ends the walk; a repeat index of 0 on it leads back to
    // the first instead.
    if (glm::distance(place, target) < StageLayout::ArrivalDistance)
        HeadFor(leg.RepeatIndex().value_or(elementCount + 1));
}

void Monster::HeadFor(std::size_t element)
{
    elementCount = element;
    m_eMonsterState = element < m_aMoveElementArray.size() ? MonsterState::MoveNextElement : MonsterState::Idle;
}
