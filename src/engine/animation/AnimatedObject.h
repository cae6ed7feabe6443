#pragma once

// One object that an Animator's clips key, and what they have done to it so far. Its place and angle are changed by
// differences, so that code may move it while a clip plays.

#include "engine/animation/Clip.h"
#include "engine/scene/Object.h"

class AnimatedObject {
public:
    explicit AnimatedObject(Object* object) : object(object) {}

    void Apply(const Track& track, float time, const std::vector<std::string>& sprites);
    // Gives it back its own place, angle, scale and colour. Its sprite and its active flag stay as they were keyed.
    void Release();

private:
    void Move(Vec2 newOffset, float newTurn);

    Ref<Object> object;
    Vec2 offset{0};
    float turn = 0;
    std::optional<Vec2> ownScale;
    std::optional<Color> ownColor;
};
