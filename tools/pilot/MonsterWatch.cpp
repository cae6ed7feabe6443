#include "tools/pilot/MonsterWatch.h"

#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace pilot {

namespace {

// In frames of the pilot, 45 to a second.
constexpr int ShortestRhythm = 30;
constexpr int LongestRhythm = 540;
constexpr int ShortestRepeat = 16;
constexpr int LongestRepeat = 135;
// For so long a rhythm is trusted without another search.
constexpr int FreshRhythm = 45;
// A jump or a hiding may come a frame early or late.
constexpr int FramesOutOfStep = 3;
// For so long a burrower that has just gone down is trusted to stay there.
constexpr int SafelyBuried = 50;

constexpr float SamePlace = 0.12F;
constexpr float ShortestStride = 0.01F;
constexpr float LongestStride = 0.3F;

float Gap(const std::optional<Vec2>& one, const std::optional<Vec2>& other)
{
    if (!one || !other)
        return one || other ? 1 : 0;
    return std::abs(one->x - other->x) + std::abs(one->y - other->y);
}

} // namespace

MonsterWatch::MonsterWatch(Object& monster)
    : monster(monster), body(monster.Get<SpriteRenderer>()), hasMound(monster.Find("mound") != nullptr)
{}

void MonsterWatch::Look(const Rect& view)
{
    const Vec2 place = monster->Position();
    const bool isInView = monster->IsActive() && view.Contains(place);
    const bool isSeen = isInView && body->IsEnabled();
    if (isSeen || (isInView && hasMound))
        haunt = haunt.value_or(Rect{place, place}).Union({place, place});
    if (!isSeen && sightings.empty())
        return;

    if (const Sighting last = sightings.empty() ? std::nullopt : Ago(0); isSeen && last)
        if (const float step = Gap(place, last); step > ShortestStride && step < LongestStride)
            stride = place - *last;
    framesHidden = isSeen ? 0 : framesHidden + 1;
    sightings.push_back(isSeen ? Sighting(place) : std::nullopt);
}

bool MonsterWatch::Haunts(const Rect& area) const
{
    return haunt && framesHidden < LongestRhythm && haunt->Overlaps(area);
}

bool MonsterWatch::FindRhythm()
{
    if (period && Count() < searchedAt + FreshRhythm)
        return true;
    searchedAt = Count();
    period.reset();
    float best = SamePlace;
    for (int lag = ShortestRhythm; lag <= std::min(LongestRhythm, Count() - ShortestRepeat); ++lag) {
        if (const std::optional<float> mismatch = Mismatch(lag); mismatch && *mismatch < best) {
            best = *mismatch;
            period = lag;
        }
    }
    return period.has_value();
}

// How far, on average, the latest frames are from those `lag` frames before them. Nothing when they are plainly
// different, or when nothing happens in them: a standstill would fit any rhythm.
std::optional<float> MonsterWatch::Mismatch(int lag) const
{
    const int length = std::min({lag, Count() - lag, LongestRepeat});
    int outOfStep = 0;
    float sum = 0;
    bool changesNow = false;
    bool changedThen = false;
    for (int frame = 0; frame < length; ++frame) {
        const float gap = Gap(Ago(frame), Ago(frame + lag));
        if (gap > SamePlace && ++outOfStep > FramesOutOfStep + length / ShortestRhythm)
            return std::nullopt;
        sum += std::min(gap, 1.0F);
        changesNow = changesNow || Gap(Ago(frame), Ago(0)) > LongestStride;
        changedThen = changedThen || Gap(Ago(frame + lag), Ago(lag)) > LongestStride;
    }
    return changesNow && changedThen ? std::optional(sum / static_cast<float>(length)) : std::nullopt;
}

std::optional<Vec2> MonsterWatch::Expected(int frames) const
{
    return period ? Ago((*period - frames % *period) % *period) : Guess(frames);
}

std::optional<Vec2> MonsterWatch::Guess(int frames) const
{
    const Sighting last = sightings.empty() ? std::nullopt : Ago(0);
    if (Count() < 2 || !last) {
        const bool mayComeUp = hasMound && haunt && (sightings.empty() || framesHidden + frames > SafelyBuried);
        return mayComeUp ? std::optional(haunt->min) : std::nullopt;
    }
    // One that rests has come to the end of its beat, and will turn back.
    const bool rests = Gap(last, Ago(1)) <= ShortestStride;
    return *last + stride * static_cast<float>(rests ? -frames : frames);
}

} // namespace pilot
