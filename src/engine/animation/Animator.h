#pragma once

// Plays a controller's clips on its object and that object's descendants, by name or as its parameters lead. It begins
// at the start state whenever it is enabled. A clip's event reaches the object's components as a message. A controller,
// clip, parameter or keyed object that does not exist is a content fault.

#include "engine/animation/AnimatedObject.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Playhead.h"
#include "engine/scene/Component.h"

#include <span>

class Animator final : public Component {
    COMPONENT(Animator, Component)

public:
    // Starts that state from its beginning.
    void Play(std::string_view clip);
    // Holds the present pose, until Play or a parameter starts another clip.
    void Stop() { playhead.Stop(); }
    bool IsPlaying(std::string_view clip) const { return playhead.IsPlaying(clip); }
    // In the controller's order.
    std::span<const Clip> Clips();

    bool HasBool(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    void OnEnable() override;
    void OnStart() override { Apply(); }
    void OnAnimate() override;
    void OnDisable() override;

    // The asset's name. It is read when the animator is first used.
    std::string controller;
    float speed = 1;
    bool unscaledTime = false;

private:
    bool Load();
    void Enter(const Clip& clip);
    void TakeTransition();
    void Apply();
    void Release();

    std::shared_ptr<const AnimatorController> data;
    bool loadTried = false;
    std::vector<AnimatedObject> targets;
    std::vector<bool> values;
    Playhead playhead;
};
