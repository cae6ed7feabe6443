/*
 * Keeps a component's lifecycle and routines in step with its object. Creation happens once, on an
 * active object; RefreshEnabled then compares the wanted state with the live one and runs a hook
 * only when they differ.
 */
#include "engine/scene/Component.h"

#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"

const ComponentType Component::StaticType("Component", nullptr, nullptr, {});

Component::~Component() = default;

const ComponentType& Component::Type() const
{
    return StaticType;
}

void Component::ListFields(std::vector<Field>& fields)
{
    fields.push_back(MakeField("enabled", enabled));
}

void Component::SetEnabled(bool flag)
{
    enabled = flag;
    RefreshEnabled();
}

void Component::StartRoutine(std::string_view name, Routine routine)
{
    if (object->IsActive())
        Scheduler::Instance().Start(*this, name, std::move(routine));
}

void Component::RestartRoutine(std::string_view name, Routine routine)
{
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

void Component::StopRoutine(std::string_view name)
{
    Scheduler::Instance().Stop(*this, name);
}

void Component::StopAllRoutines()
{
    if (firstTask)
        Scheduler::Instance().StopAll(*this);
}

bool Component::IsRoutineRunning(std::string_view name) const
{
    return Scheduler::Instance().IsRunning(*this, name);
}

void Component::CreateIfDue()
{
    // The active test comes first, so an inactive object leaves the flag unset and creation can
    // still happen later.
    if (object->IsActive() && !std::exchange(created, true))
        OnCreate();
}

void Component::RefreshEnabled()
{
    const bool flag = created && IsActiveAndEnabled();
    if (flag == live)
        return;
    // Set before the hooks, so that an OnEnable which disables its own component is seen as a
    // change and gets its OnDisable.
    live = flag;
    if (live) {
        World::Instance().Enlist(*this);
        OnEnable();
    } else {
        World::Instance().Delist(*this);
        OnDisable();
    }
}
