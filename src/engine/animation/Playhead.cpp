#include "engine/animation/Playhead.h"

void Playhead::Start(const Clip& newClip)
{
    *this = {};
    clip = &newClip;
    wrap = newClip.wrap;
    playing = true;
}

std::optional<float> Playhead::Advance(float step)
{
    if (!playing)
        return std::nullopt;
    // The wrap comes one call late, so that the events at the very end can be taken first.
    if (seconds >= clip->length) {
        seconds = 0;
        nextEvent = 0;
    }
    seconds += step;
    if (seconds < clip->length)
        return std::nullopt;

    const float unused = seconds - clip->length;
    seconds = clip->length;
    ended = true;
    playing = wrap == WrapMode::loop;
    return unused;
}

const ClipEvent* Playhead::TakeEvent()
{
    const bool due = clip && nextEvent < clip->events.size() && clip->events[nextEvent].at <= seconds;
    return due ? &clip->events[nextEvent++] : nullptr;
}
