#pragma once

// The states of the cart's machine. They hold no data, so all carts share one of each.

#include "engine/core/ApplicationState.h"
#include "foundation/bases/StateMachine.h"

class Cart;

namespace MV::State::CartState {

enum class State { None, Idle, Run, Death, Victory, Count };

// A state in which nothing happens, unless `Self` says otherwise.
template <class Self, State Kind>
class CartStateBase : public IState<Cart, State> {
public:
    static Self& Instance() { return ApplicationState::Get<Self>(); }

    void OnEnter(Cart& /*owner*/) override {}
    void OnExit(Cart& /*owner*/) override {}
    void OnExcute(Cart& /*owner*/) override {}
    State GetState() const override { return Kind; }
};

// Stands until the move control is pressed.
class IdleState final : public CartStateBase<IdleState, State::Idle> {
public:
    void OnEnter(Cart& owner) override;
    void OnExcute(Cart& owner) override;
};

class RunState final : public CartStateBase<RunState, State::Run> {
public:
    void OnEnter(Cart& owner) override;
    void OnExcute(Cart& owner) override;
};

class DeathState final : public CartStateBase<DeathState, State::Death> {};
class VictoryState final : public CartStateBase<VictoryState, State::Victory> {};

} // namespace MV::State::CartState
