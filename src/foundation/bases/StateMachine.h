#pragma once

namespace MV::State {

// One state of an owner of type T.
template <class T, class StateType>
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter(T& owner) = 0;
    virtual void OnExit(T& owner) = 0;
    // Runs once for each update while the state is current.
    virtual void OnExcute(T& owner) = 0;
    virtual StateType GetState() const = 0;
};

// Switches its owner between states. The owner holds the machine and the states, and updates it once a frame.
template <class T, class StateType>
class StateMachine {
public:
    using State = IState<T, StateType>;

    StateMachine() = default;
    explicit StateMachine(T& owner) : m_Owner(&owner) {}

    void SetOwner(T& owner) { m_Owner = &owner; }

    // A change to the current state leaves it and enters it again.
    void ChangeState(State& newState)
    {
        if (m_CurState)
            m_CurState->OnExit(*m_Owner);
        m_PrevState = m_CurState;
        m_CurState = &newState;
        newState.OnEnter(*m_Owner);
    }

    void Update()
    {
        if (m_CurState && !pauseStage)
            m_CurState->OnExcute(*m_Owner);
    }

    // Null before the first change.
    State* CurState() const { return m_CurState; }
    State* PrevState() const { return m_PrevState; }

    // Holds back updates, but not changes.
    bool pauseStage = false;

private:
    State* m_CurState = nullptr;
    State* m_PrevState = nullptr;
    T* m_Owner = nullptr;
};

} // namespace MV::State
