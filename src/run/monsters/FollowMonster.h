#pragma once

// The tomb's chaser. It shows up at the start of the track after a delay and follows the cart along it, pausing at
// every stop point; the floor's table row gives its pace. The cart ends the run when the two touch.

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "run/stage/StageLayout.h"

class Animator;
class SpriteRenderer;

class FollowMonster : public Component {
    COMPONENT(FollowMonster, Component)

public:
    enum class FollowState { Idle, GetWayPoint, WaitDelay, MoveNextElement, PlaySkill, GameEnd };

    static constexpr const char* WayPointRootTag = StageLayout::WayPointRootTag;

    // It has caught the cart: stops the game's time, and strikes.
    void SetEndMode();

    void OnStart() override { initMonster(); }

    FollowState State = FollowState::Idle;

private:
    void initMonster();
    void SetMonster();

    Routine FSM();
    Routine GetWayPoint();
    Routine WaitDelay();
    Routine MoveNextElement();
    Routine PlaySkill();
    void GameEnd();

    Ref<Animator> followmonsterAnimator;
    float moveSpeed = 5;
    float waitTime = 1;
    float stopTime = 1;

    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Ref<Object>> WayPointList;
    // The point that it heads for.
    std::size_t elementCount = 0;
};

ENUM_NAMES(FollowMonster::FollowState, Idle, GetWayPoint, WaitDelay, MoveNextElement, PlaySkill, GameEnd)
