#pragma once

// What an Animator plays: clips, each of which is a state, and the parameters and transitions that lead from one to
// another. It is an asset, shared by every Animator that names it.

#include "engine/animation/Clip.h"
#include "engine/assets/Asset.h"

#include <memory>

class AnimatorController : public Asset {
public:
    struct Parameter {
        std::string name;
        // A trigger is cleared by the transition that it sets off.
        bool isTrigger = false;
        bool value = false;
    };

    struct Transition {
        // Null for any state.
        const Clip* from = nullptr;
        const Clip* to = nullptr;
        // Without a parameter, it is taken when the clip ends.
        std::optional<std::size_t> parameter;
        bool wanted = true;
    };

    static constexpr std::string_view Extension = ".animator";
    static std::shared_ptr<AnimatorController> Decode(Package& package, std::string_view name,
                                                      const std::string& bytes);

    // Throws JsonError.
    explicit AnimatorController(const Json& json);
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    std::optional<std::size_t> FindParameter(std::string_view name) const;

    ClipSet clipSet;
    // Null if it waits to be told what to play.
    const Clip* start = nullptr;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;
};
