#pragma once

// A place in a clip, which moves on with time and passes the clip's events. A player of clips has one.

#include "engine/animation/Clip.h"

#include <optional>

class Playhead {
public:
    void Start(const Clip& newClip);
    // It stays where it is.
    void Stop() { playing = false; }
    // Until the next Start.
    void SetWrapMode(WrapMode mode) { wrap = mode; }

    // Null before the first Start.
    const Clip* CurrentClip() const { return clip; }
    float Seconds() const { return seconds; }
    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const { return playing && clip->name == name; }
    // Whether it has reached the clip's end at least once.
    bool HasEnded() const { return ended; }

    // Moves on, but not past the clip's end. There it stops or wraps, and answers the seconds that it did not use.
    std::optional<float> Advance(float step);
    // Hands out each event that has been passed, once.
    const ClipEvent* TakeEvent();

private:
    const Clip* clip = nullptr;
    WrapMode wrap = WrapMode::once;
    float seconds = 0;
    std::size_t nextEvent = 0;
    bool playing = false;
    bool ended = false;
};
