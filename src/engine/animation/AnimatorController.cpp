/*
 * Turns a controller's JSON into linked tables: names of clips become pointers into `clipSet`, and
 * names of parameters become indices. Contradictions and unknown names are refused here, so an
 * Animator can follow the links without checking them.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/data/JsonFields.h"

namespace {

struct TransitionSource {
    std::string from, to, when, unless;
    FIELDS(from, to, when, unless)
};

struct ControllerSource {
    std::string start;
    Json parameters = Json::Object();
    std::vector<TransitionSource> transitions;
    Json clips;
    FIELDS(start, parameters, transitions, clips)
};

const Clip& State(const ClipSet& clipSet, const std::string& name)
{
    const Clip* clip = clipSet.Find(name);
    if (!clip)
        detail::Refuse("unknown clip", name);
    return *clip;
}

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::Decode(Package& /*package*/, std::string_view /*name*/,
                                                               const std::string& bytes)
{
    return std::make_shared<AnimatorController>(Json::Parse(bytes));
}

AnimatorController::AnimatorController(const Json& json)
{
    const auto source = FromJson<ControllerSource>(json, UnknownMembers::Refuse);
    // Comes first, since the start state and the transitions point at the clips read here; the set
    // must not change afterwards.
    clipSet.Read(source.clips);
    if (!source.start.empty())
        start = &State(clipSet, source.start);

    for (const auto& [parameter, value] : source.parameters.AsObject()) {
        // The word "trigger" declares a trigger, which begins unset; any other value is read as a
        // bool and is the starting value.
        const bool isTrigger = value == Json("trigger");
        parameters.push_back({parameter, isTrigger, !isTrigger && value.AsBool()});
    }

    for (const auto& [from, to, when, unless] : source.transitions) {
        if (!when.empty() && !unless.empty())
            detail::Refuse("both 'when' and 'unless' in the transition to", to);
        const std::string& condition = unless.empty() ? when : unless;
        // A condition under `unless` is stored with `wanted` false, so the transition is taken
        // while that parameter is false. An empty `from` becomes null.
        transitions.push_back({from.empty() ? nullptr : &State(clipSet, from), &State(clipSet, to),
                               FindParameter(condition), unless.empty()});
        // An empty condition is no mistake: that transition waits for the clip to end.
        if (!condition.empty() && !transitions.back().parameter)
            detail::Refuse("unknown parameter", condition);
    }
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const
{
    // Gives an index because each Animator keeps its own values, in this same order.
    const auto parameter = std::ranges::find(parameters, name, &Parameter::name);
    if (parameter == parameters.end())
        return std::nullopt;
    return parameter - parameters.begin();
}
