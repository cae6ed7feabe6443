/*
 * Sets the cart's animation on entry to idle or run; the idle state leaves through StartMoving,
 * which itself changes the state.
 */
#include "run/cart/CartState.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "run/cart/Cart.h"
#include "run/cart/DungeonKeyListener.h"

namespace MV::State::CartState {

void IdleState::OnEnter(Cart& owner)
{
    owner.SetIdleAnim();
}

void IdleState::OnExcute(Cart& owner)
{
    const bool isPaused = Time::Scale() < 0.1F;
    if (!isPaused && DungeonKeyListener::isKeyPressed() && !owner.m_bReviveMode)
        owner.StartMoving();
}

void RunState::OnEnter(Cart& owner)
{
    owner.SetRunAnim();
}

void RunState::OnExcute(Cart& owner)
{
    // Read before the move, since an arrival inside MoveProcess uses it to choose between stopping
    // and going on.
    owner.m_KeepMoving = Input::Instance().IsPointerHeld();
    owner.MoveProcess();
}

} // namespace MV::State::CartState
