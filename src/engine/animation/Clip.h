#pragma once

// Keyframed motion as data, the same for the bones of a rig and the objects of an animator. The asset that a clip was
// read from owns it.

#include "engine/animation/Curve.h"

#include <string>
#include <string_view>
#include <vector>

class Json;

// A clip that plays once holds its last pose.
enum class WrapMode { once, loop };

// What a clip does to one bone or object. Place and angle add to the target's own, and scales multiply it.
struct Track {
    Vec2 OffsetAt(float time) const { return {x.At(time).value_or(0), y.At(time).value_or(0)}; }
    Vec2 ScaleAt(float time) const
    {
        return Vec2(scaleX.At(time).value_or(1), scaleY.At(time).value_or(1)) * scale.At(time).value_or(1);
    }
    // `own`, with the colour and the alpha replaced where they are keyed.
    Color ColorAt(float time, Color own) const;

    // Into ClipSet::targets.
    std::size_t target = 0;
    Curve<float> x, y, angle, scale, scaleX, scaleY, alpha;
    Curve<Color> color;
    // Into ClipSet::sprites.
    Curve<std::size_t> sprite;
    Curve<bool> active;
};

struct ClipEvent {
    float at = 0;
    std::string tag;
    std::string bone;
};

struct Clip {
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::once;
    std::vector<Track> tracks;
    // In the order of their times.
    std::vector<ClipEvent> events;
};

// The clips of one file, and the names that they refer to by number, so that a player looks each up only once.
struct ClipSet {
    // Adds the clips of a `clips:` map, and the names that are new. Throws JsonError.
    void Read(const Json& json);
    const Clip* Find(std::string_view name) const;
    // The name's number among the sprites, to which it is added if need be.
    std::size_t AddSprite(const std::string& name);

    std::vector<Clip> clips;
    std::vector<std::string> targets;
    std::vector<std::string> sprites;
};
