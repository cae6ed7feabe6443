#pragma once

// What a player has seen of one monster, frame by frame, and what he expects of it: that it will do again what it has
// done before, or else go on as it goes. It knows nothing but the picture. A CarefulRider owns one for each monster.

#include "engine/scene/Object.h"

#include <optional>
#include <vector>

class SpriteRenderer;

namespace pilot {

class MonsterWatch {
public:
    explicit MonsterWatch(Object& monster);

    // Once a frame.
    void Look(const Rect& view);
    // Whether it, or its mound, has ever been seen in that area.
    bool Haunts(const Rect& area) const;
    // Looks for a repetition in what has been seen, for Expected to go by. False while there is none.
    bool FindRhythm();
    // Where it will be so many frames from now; nothing if hidden.
    std::optional<Vec2> Expected(int frames) const;

private:
    // Nothing in a frame in which it was not to be seen.
    using Sighting = std::optional<Vec2>;

    int Count() const { return static_cast<int>(sightings.size()); }
    // 0 is the latest.
    const Sighting& Ago(int frames) const { return sightings[sightings.size() - 1 - static_cast<std::size_t>(frames)]; }
    std::optional<float> Mismatch(int lag) const;
    std::optional<Vec2> Guess(int frames) const;

    Ref<Object> monster;
    Ref<SpriteRenderer> body;
    bool hasMound = false;
    std::optional<Rect> haunt;
    // From the frame in which it was first seen.
    std::vector<Sighting> sightings;
    // Its last step that was not a standstill or a jump, and the frames since it was last seen.
    Vec2 stride{0};
    int framesHidden = 0;
    // In frames.
    std::optional<int> period;
    int searchedAt = 0;
};

} // namespace pilot
