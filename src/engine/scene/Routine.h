#pragma once

// A Routine is a coroutine that a component runs across frames (Component::StartRoutine). It waits with
// `co_await NextFrame();` and the like, or for another routine, which then runs as a part of it.
//
// g++ 12 frees some temporaries of a co_await expression twice. So a co_await stands alone as a statement and is given
// only named variables and plain numbers, and a routine takes its parameters by value.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

class Routine;

// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition, Nested };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    bool (*holds)(const void* condition) = nullptr;
    const void* condition = nullptr;
};

inline Wait NextFrame()
{
    return {Wait::Kind::NextFrame};
}

// After this frame has been drawn.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

// Of game time, and at least until the next frame.
inline Wait Seconds(double seconds)
{
    return {Wait::Kind::GameSeconds, seconds};
}

inline Wait RealSeconds(double seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

// `co_await Until([this] { return done; });` tests at once, and then once a frame.
template <class Condition>
struct Until {
    static_assert(std::is_trivially_copyable_v<Condition>, "the condition may capture only references and pointers");

    explicit Until(Condition condition) : condition(condition) {}
    Condition condition;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame = {}) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    template <class Condition>
    struct ConditionAwaiter {
        bool await_ready() const { return condition(); }
        void await_suspend(Frame frame) const
        {
            frame.promise().wait = {
                .kind = Wait::Kind::Condition,
                .holds = [](const void* test) { return static_cast<bool>((*static_cast<const Condition*>(test))()); },
                .condition = &condition};
        }
        void await_resume() const {}

        Condition condition;
    };

    struct NestedAwaiter : std::suspend_always {
        // Frees the nested routine, and passes on what it threw.
        void await_resume() const;

        promise_type* outer;
    };

    // Frames are recycled, since a monster starts a routine for every leg that it walks.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next)
    {
        wait = next;
        return {};
    }
    template <class Condition>
    ConditionAwaiter<Condition> await_transform(Until<Condition> until)
    {
        return {until.condition};
    }
    NestedAwaiter await_transform(Routine&& routine)
    {
        wait = {Wait::Kind::Nested};
        nested = std::move(routine);
        return {{}, this};
    }

    Wait wait;
    Routine nested;
    std::exception_ptr error;
};
