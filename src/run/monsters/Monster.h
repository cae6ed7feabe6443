#pragma once

// The simpler mover, for a monster template without a MonsterMove. It starts by itself, walks from point to point of
// its parent's frame, and never harms the cart.

#include "engine/scene/Component.h"
#include "run/stage/StageInfoData.h"

class Monster : public Component {
    COMPONENT(Monster, Component)

public:
    enum class MonsterState { None, Idle, InitFirstPosition, MoveNextElement };

    int GetAttackPoint() const { return m_iAttackPoint; }
    void SetAttackPoint(int attack) { m_iAttackPoint = attack; }

    void OnStart() override;

    std::vector<MoveElement> m_aMoveElementArray;

private:
    Routine FSM();
    void InitFirstPosition();
    void MoveNextElement();
    void HeadFor(std::size_t element);

    MonsterState m_eMonsterState = MonsterState::None;
    std::size_t elementCount = 0;
    int m_iAttackPoint = 0;
};
