#pragma once

// Behaviour on an Object, which owns it. A component class says COMPONENT(Class, Base) in its body, and
// DEFINE_COMPONENT(Class, fields...) in its source file (engine/scene/DefineComponent.h) to be usable in templates.

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scheduler.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Collider;
struct ComponentType;
struct Field;

#define COMPONENT(Class, BaseClass)                                                                                    \
public:                                                                                                                \
    using Base = BaseClass;                                                                                            \
    static const ComponentType StaticType;                                                                             \
    const ComponentType& Type() const override;                                                                        \
    void ListFields(std::vector<Field>& fields) override;                                                              \
                                                                                                                       \
private:

// The hooks that run every frame, in their order.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate };
constexpr std::size_t PhaseCount = 4;

class Component : public Entity {
public:
    static const ComponentType StaticType;

    ~Component() override;

    virtual const ComponentType& Type() const;
    // What templates and the pilot can reach by name; the base's fields come first.
    virtual void ListFields(std::vector<Field>& fields);

    Object& GetObject() const { return *object; }
    // Shows or hides its whole object.
    void SetActive(bool active) const { object->SetActive(active); }
    // Another component of the same object.
    template <class T>
    T* Get() const
    {
        return object->Get<T>();
    }

    // A disabled component gets no hooks but OnCreate and OnDestroy; its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool flag);
    bool IsActiveAndEnabled() const { return enabled && object->IsActive(); }
    // Whether the engine has given it its one OnStart.
    bool HasStarted() const { return started; }
    // Grows with every OnEnable in the application: the component that was enabled last has the largest.
    std::uint64_t EnableOrder() const { return enableOrder; }

    // Runs the routine up to its first wait. It ends when the object is deactivated, and does not start on an inactive
    // one. A routine that is stopped while it is executing goes on to its next wait.
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StartRoutine(std::string_view name, Routine routine);
    // Stops the routines of that name first.
    void RestartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // A callback for any Action or Listeners that is skipped once this component is gone: Bind(&Popup::Hide), or
    // Bind([this](int count) { ... }).
    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Bound<Function> Bind(Function function)
    const { return {Handle(this), std::move(function)}; }
    template <class Class, class Result, class... Args>
    auto Bind(Result (Class::*method)(Args...))
    {
        return Bind(
            [self = static_cast<Class*>(this), method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }
    template <class Class, class Result, class... Args>
    auto Bind(Result (Class::*method)(Args...) const) const
    {
        return Bind([self = static_cast<const Class*>(this), method](Args... args) {
            (self->*method)(std::forward<Args>(args)...);
        });
    }

    // Once, when the object is first active. Its fields are bound and the components below it have been created.
    virtual void OnCreate() {}
    // After those of the components below it.
    virtual void OnEnable() {}
    // Once, before its first update: later than the call that made it, so it sees what its opener set.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    // For tweens, animation and particles: after the updates and the routines.
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only if it has been created.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnMessage(std::string_view /*message*/, const std::string& /*argument*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class Template;
    friend class World;

    static constexpr std::uint32_t Unlisted = ~0U;

    void CreateIfDue();
    void RefreshEnabled();

    Object* object = nullptr;
    Scheduler::Task* firstTask = nullptr;
    std::uint64_t enableOrder = 0;
    // Its place in each of the world's per-frame lists.
    std::array<std::uint32_t, PhaseCount> listed{Unlisted, Unlisted, Unlisted, Unlisted};
    bool enabled = true;
    bool created = false;
    // Between OnEnable and OnDisable.
    bool live = false;
    bool started = false;
};
