/*
 * Start puts a routine into a recycled task, links it into its owner's chain and runs it at once
 * up to its first wait. ResumeDue and ResumeEndOfFrame walk `tasks` and continue those whose wait
 * is over. A stopped task loses its owner and leaves the chain, but its entry stays in `tasks`,
 * which may be in the middle of a walk, until RecycleStopped moves it to `idle`.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace {
// Frame times add up inexactly; without this, a wait of one second would often take a frame longer.
constexpr double Tolerance = 1e-5;
} // namespace

Scheduler& Scheduler::Instance()
{
    return ApplicationState::Get<Scheduler>();
}

void Scheduler::Start(Component& owner, std::string_view name, Routine routine)
{
    // The deque never moves its elements when it grows at the end, so the pointers in `tasks`,
    // `idle` and the owners' chains stay valid.
    if (idle.empty())
        idle.push_back(&storage.emplace_back(Task{Routine()}));
    Task& task = *idle.back();
    idle.pop_back();

    task.routine = std::move(routine);
    task.owner = &owner;
    task.nextOfOwner = std::exchange(owner.firstTask, &task);
    task.name = name;
    tasks.push_back(&task);
    Resume(task);
}

void Scheduler::Stop(Component& owner, std::string_view name)
{
    for (Task* task = owner.firstTask; task;) {
        if (task->name == name) {
            Stop(*task);
            // Freeing a routine runs destructors, which may have changed the chain.
            task = owner.firstTask;
        } else {
            task = task->nextOfOwner;
        }
    }
}

void Scheduler::StopAll(Component& owner)
{
    while (owner.firstTask)
        Stop(*owner.firstTask);
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const
{
    for (const Task* task = owner.firstTask; task; task = task->nextOfOwner)
        if (task->name == name)
            return true;
    return false;
}

void Scheduler::ResumeDue()
{
    const std::uint64_t frame = Time::Frame();
    const double game = Time::Game() + Tolerance;
    const double real = Time::Real() + Tolerance;
    const auto isDue = [&](const Task& task) {
        switch (task.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::GameSeconds: return game >= task.due;
        case Wait::Kind::RealSeconds: return real >= task.due;
        case Wait::Kind::Condition: return task.wait.holds(task.wait.condition);
        default: return false;
        }
    };

    // Walks by index because a resumed routine may start others, which are appended; their
    // `suspendedIn` equals this frame, so they wait for the next. The owner is tested again
    // because evaluating a condition may have stopped the task.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (Task& task = *tasks[i]; task.owner && task.suspendedIn != frame && isDue(task) && task.owner)
            Resume(task);
}

void Scheduler::ResumeEndOfFrame()
{
    // What starts waiting during this pass waits for the next one.
    ++endOfFramePass;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (Task& task = *tasks[i];
            task.owner && task.wait.kind == Wait::Kind::EndOfFrame && task.suspendedIn != endOfFramePass)
            Resume(task);
    RecycleStopped();
}

// Each turn descends from the root to the innermost unfinished routine and resumes it. If the root
// awaits A and A awaits B, B runs; once B is done, the next descent ends at A. The loop ends at a
// real wait or when the root is done.
void Scheduler::Resume(Task& task)
{
    // Nested routines are entered and left by this loop, so that the stack does not grow with them.
    const Routine::Frame root = task.routine.frame;
    Routine::Frame leaf;
    task.executing = true;
    do {
        leaf = root;
        while (leaf.promise().nested.frame && !leaf.promise().nested.frame.done())
            leaf = leaf.promise().nested.frame;
        leaf.resume();
    } while (!root.done() && (leaf.done() || leaf.promise().wait.kind == Wait::Kind::Nested));
    task.executing = false;

    if (root.done() || !task.owner) {
        // Copied first, since Stop destroys the frame that holds it.
        const std::exception_ptr error = root.promise().error;
        Stop(task);
        if (error)
            std::rethrow_exception(error);
        return;
    }

    task.wait = leaf.promise().wait;
    // End-of-frame waits count passes, the others count frames; each is compared only with its own
    // counter.
    task.suspendedIn = task.wait.kind == Wait::Kind::EndOfFrame ? endOfFramePass : Time::Frame();
    if (task.wait.kind == Wait::Kind::GameSeconds)
        task.due = Time::Game() + task.wait.seconds;
    else if (task.wait.kind == Wait::Kind::RealSeconds)
        task.due = Time::Real() + task.wait.seconds;
}

void Scheduler::Stop(Task& task)
{
    // Unlinked before the routine is freed, so that destructors which stop more of the owner's
    // tasks no longer meet this one.
    if (Component* owner = std::exchange(task.owner, nullptr)) {
        Task** link = &owner->firstTask;
        while (*link != &task)
            link = &(*link)->nextOfOwner;
        *link = task.nextOfOwner;
    }
    // A routine that stops itself is still on the stack and must not be freed here; Resume calls
    // Stop again once it has returned.
    if (!task.executing)
        task.routine = Routine();
}

void Scheduler::RecycleStopped()
{
    std::erase_if(tasks, [this](Task* task) {
        if (!task->owner)
            idle.push_back(task);
        return !task->owner;
    });
}
