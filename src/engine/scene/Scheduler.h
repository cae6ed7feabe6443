#pragma once

// Runs the components' routines in the order in which they were started. The application has one; components reach it
// through StartRoutine and StopRoutine.

#include "engine/scene/Routine.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class Component;

class Scheduler {
public:
    static Scheduler& Instance();

    void Start(Component& owner, std::string_view name, Routine routine);
    void Stop(Component& owner, std::string_view name);
    void StopAll(Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;

    void ResumeDue();
    void ResumeEndOfFrame();

private:
    friend class Component;

    struct Task {
        Routine routine;
        // Null once the task has been stopped.
        Component* owner = nullptr;
        // The owner's tasks form a chain, so that stopping them does not search everyone's.
        Task* nextOfOwner = nullptr;
        std::string name;
        Wait wait;
        double due = 0;
        std::uint64_t suspendedIn = 0;
        bool executing = false;
    };

    void Resume(Task& task);
    void Stop(Task& task);
    void RecycleStopped();

    std::deque<Task> storage;
    std::vector<Task*> tasks;
    std::vector<Task*> idle;
    std::uint64_t endOfFramePass = 0;
};
