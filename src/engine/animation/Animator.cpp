/*
 * Runs a state machine whose states are a controller's clips. Each frame takes a due transition,
 * advances the playhead, writes the pose to the targets and sends the clip's events. Load fills
 * `targets` and `values` once, in the order of the controller's own lists, so the indices in
 * tracks and transitions fit both.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Assets.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(Animator, controller, speed, unscaledTime)

void Animator::Play(std::string_view clip)
{
    if (!Load())
        return;
    if (const Clip* found = data->clipSet.Find(clip))
        Enter(*found);
    else
        ContentFaults::Report("missing clip", controller + "/" + std::string(clip));
}

std::span<const Clip> Animator::Clips()
{
    return Load() ? data->clipSet.clips : std::span<const Clip>();
}

bool Animator::HasBool(std::string_view name)
{
    const auto parameter = Load() ? data->FindParameter(name) : std::nullopt;
    // A trigger of that name does not count, though SetBool accepts one.
    return parameter && !data->parameters[*parameter].isTrigger;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (!Load())
        return;
    // Only noted here; the transition it allows is taken in the next OnAnimate.
    if (const auto parameter = data->FindParameter(name))
        values[*parameter] = value;
    else
        ContentFaults::Report("missing animator parameter", controller + "/" + std::string(name));
}

void Animator::OnEnable()
{
    // A clip that Play has already started goes on, in place of the start state.
    if (Load() && data->start && !playhead.IsPlaying())
        Enter(*data->start);
}

void Animator::OnAnimate()
{
    if (!data)
        return;
    // Comes before the check below, since a parameter may start a clip when none plays.
    TakeTransition();
    if (!playhead.IsPlaying())
        return;

    // Time that Advance hands back goes to whatever plays next: if 0.03 of 0.05 seconds come back
    // and a transition is taken, the new clip begins 0.03 seconds in. A negative speed counts as
    // 0.
    std::optional<float> left = (unscaledTime ? Time::RealDelta() : Time::Delta()) * std::max(speed, 0.0F);
    while (left) {
        left = playhead.Advance(*left);
        // Before the events, so that their receivers find the object in the pose of that moment.
        Apply();
        while (const ClipEvent* event = playhead.TakeEvent())
            GetObject().SendMessage(event->tag);
        if (left)
            TakeTransition();
    }
}

void Animator::OnDisable()
{
    Release();
    playhead = {};
    // A trigger not yet used is dropped, while bools last until the next enabling. If loading
    // failed, `values` is empty and `data` is not touched.
    for (std::size_t parameter = 0; parameter < values.size(); ++parameter)
        if (data->parameters[parameter].isTrigger)
            values[parameter] = false;
}

bool Animator::Load()
{
    // Tried once only, so a missing controller is reported once and later calls answer from
    // `data`.
    if (std::exchange(loadTried, true))
        return data != nullptr;
    data = Assets::Instance().Load<AnimatorController>(controller);
    if (!data) {
        ContentFaults::Report("missing animator", controller);
        return false;
    }

    for (const std::string& path : data->clipSet.targets) {
        Object* target = path == "." ? &GetObject() : GetObject().Find(path);
        if (!target)
            ContentFaults::Report("missing animated object", controller + "/" + path);
        // Added even when null, because tracks refer to targets by index.
        targets.emplace_back(target);
    }
    for (const auto& parameter : data->parameters)
        values.push_back(parameter.value);
    return true;
}

void Animator::Enter(const Clip& clip)
{
    // Without this, whatever the old clip moved and the new one does not key would stay displaced.
    Release();
    playhead.Start(clip);
}

void Animator::TakeTransition()
{
    const Clip* state = playhead.CurrentClip();
    // The first transition that is due wins, so their order in the controller is their priority.
    for (const auto& [from, to, parameter, wanted] : data->transitions) {
        const bool isTrigger = parameter && data->parameters[*parameter].isTrigger;
        // From any state, only a trigger leads back into the present one: a bool would do so in every frame.
        const bool leavesState = from ? from == state : to != state || isTrigger;
        if (!leavesState || !(parameter ? values[*parameter] == wanted : playhead.HasEnded()))
            continue;
        // Only the trigger of the transition taken is used up; others stay set for later frames.
        if (isTrigger)
            values[*parameter] = false;
        Enter(*to);
        return;
    }
}

void Animator::Apply()
{
    // A key that hides an object runs hooks, which may take this clip away.
    if (const Clip* clip = playhead.CurrentClip())
        for (const Track& track : clip->tracks)
            if (playhead.CurrentClip() == clip)
                targets[track.target].Apply(track, playhead.Seconds(), data->clipSet.sprites);
}

void Animator::Release()
{
    for (AnimatedObject& target : targets)
        target.Release();
}
