/*
 * Turns the JSON of a clip map into clips whose curves can be sampled by time. ClipSet::Read sends
 * each named clip through ReadClip, ReadTrack and ReadCurve in turn. Names of targets and sprites
 * are replaced on the way by their index in the lists of the ClipSet, which its clips share, so
 * those lists may grow at the end but must not be reordered. A JsonError picks up the target's and
 * then the clip's name as it passes outwards.
 */
#include "engine/animation/Clip.h"

#include "engine/data/JsonFields.h"

#include <map>

ENUM_NAMES(KeyEase, smooth, linear, in, out, back, step)
ENUM_NAMES(WrapMode, once, loop)

namespace {

// The values stay raw JSON because a curve can be written in several shapes, which ReadCurve tells
// apart. One that is null gives a curve without keys.
struct TrackSource {
    Json x, y, angle, scale, scaleX, scaleY, alpha, color, sprite, active;
    std::optional<KeyEase> ease;
    FIELDS(x, y, angle, scale, scaleX, scaleY, alpha, color, sprite, active, ease)
};

struct EventSource : ClipEvent {
    FIELDS(at, tag, bone)
};

struct ClipSource {
    float length = 0;
    WrapMode wrap = WrapMode::once;
    KeyEase ease = KeyEase::smooth;
    std::map<std::string, TrackSource> keys;
    std::vector<EventSource> events;
    FIELDS(length, wrap, ease, keys, events)
};

// A name that is not found yields the old size, which is its index once it is appended: with {a,
// b}, "b" gives 1 and "c" gives 2.
std::size_t Intern(std::vector<std::string>& names, const std::string& name)
{
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    if (index == names.size())
        names.push_back(name);
    return index;
}

// One value, a list spread evenly over the clip, or a map from times; a key is a value or [value, ease].
template <class T>
Curve<T> ReadCurve(const Json& json, float length, KeyEase ease)
{
    Curve<T> curve;
    // An array is taken for a pair here, so a value that is itself written as an array has to
    // stand inside a [value, ease] pair.
    const auto add = [&](float time, const Json& key) {
        if (!key.IsArray())
            curve.keys.push_back({time, FromJson<T>(key), ease});
        else if (const Json::Array& pair = key.AsArray(); pair.size() == 2)
            curve.keys.push_back({time, FromJson<T>(pair[0]), FromJson<KeyEase>(pair[1])});
        else
            detail::Refuse("a key is a value or [value, ease]");
    };

    // An array at this level is a list of keys, so a single key with an ease needs an outer list:
    // [[1, "in"]].
    if (json.IsObject()) {
        for (const auto& [text, key] : json.AsObject()) {
            const std::optional<float> time = ParseNumber<float>(text);
            // Written as a negation so that NaN, for which both comparisons are false, is refused
            // too.
            if (!time || !(*time >= 0 && *time <= length))
                detail::Refuse("not a time within the clip", text);
            add(*time, key);
        }
        // Curve::At searches by bisection and needs rising times, while the texts may come in
        // another order, such as "10" before "9".
        std::ranges::sort(curve.keys, {}, &Curve<T>::Key::time);
    } else if (json.IsArray()) {
        // The last of a list of frames needs its share of the time; a blend ends on its last value.
        const auto count = static_cast<float>(json.AsArray().size());
        // Over a length of 1, three numbers get the times 0, 0.5 and 1, but four sprites 0, 0.25,
        // 0.5 and 0.75. The lower bound of 1 avoids dividing by zero for a single number.
        const float step = length / std::max(Curve<T>::Blends ? count - 1 : count, 1.0F);
        for (const Json& key : json.AsArray())
            add(step * static_cast<float>(curve.keys.size()), key);
    } else if (!json.IsNull()) {
        add(0, json);
    }
    return curve;
}

Track ReadTrack(const TrackSource& source, const ClipSource& clip, ClipSet& set)
{
    // The nearest ease wins: a key's own, then the track's, then the clip's.
    const KeyEase ease = source.ease.value_or(clip.ease);
    const auto read = [&]<class T>(Curve<T>& curve, const Json& json) {
        curve = ReadCurve<T>(json, clip.length, ease);
    };

    Track track;
    read(track.x, source.x);
    read(track.y, source.y);
    read(track.angle, source.angle);
    read(track.scale, source.scale);
    read(track.scaleX, source.scaleX);
    read(track.scaleY, source.scaleY);
    read(track.alpha, source.alpha);
    read(track.color, source.color);
    read(track.active, source.active);
    // Sprites are read as names and stored as indices. Their eases are dropped, since a curve of
    // indices steps.
    for (const auto& key : ReadCurve<std::string>(source.sprite, clip.length, ease).keys)
        track.sprite.keys.push_back({key.time, set.AddSprite(key.value)});
    return track;
}

Clip ReadClip(const std::string& name, const Json& json, ClipSet& set)
{
    const auto source = FromJson<ClipSource>(json, UnknownMembers::Refuse);
    if (source.length <= 0)
        detail::Refuse("a clip needs a length");

    Clip clip{name, source.length, source.wrap, {}, {source.events.begin(), source.events.end()}};
    for (const auto& [target, keys] : source.keys) {
        try {
            clip.tracks.emplace_back(ReadTrack(keys, source, set)).target = Intern(set.targets, target);
        } catch (const JsonError& error) {
            detail::RethrowIn(target, error);
        }
    }
    for (const ClipEvent& event : clip.events)
        if (event.at < 0 || event.at > clip.length)
            detail::Refuse("an event lies outside the clip", event.tag);
    // Playhead::TakeEvent waits at the first event that is not yet due, so one out of order would
    // hold up those behind it. Events at the same time keep their written order.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::at);
    return clip;
}

} // namespace

Color Track::ColorAt(float time, Color own) const
{
    // A keyed alpha beats the alpha of the keyed colour, which beats that of `own`. The clamp is
    // needed because an overshooting ease can leave the range from 0 to 1.
    const Color keyed = color.At(time).value_or(own);
    return keyed.WithAlpha(std::clamp(alpha.At(time).value_or(keyed.a), 0.0F, 1.0F));
}

void ClipSet::Read(const Json& json)
{
    if (json.IsNull())
        return;
    for (const auto& [name, clip] : json.AsObject()) {
        try {
            // A clip that fails is not added, but names it has already put among the targets and
            // sprites remain.
            clips.push_back(ReadClip(name, clip, *this));
        } catch (const JsonError& error) {
            detail::RethrowIn(name, error);
        }
    }
}

const Clip* ClipSet::Find(std::string_view name) const
{
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    // The pointer goes into `clips`, so a later Read that makes the vector grow invalidates it.
    return clip == clips.end() ? nullptr : &*clip;
}

std::size_t ClipSet::AddSprite(const std::string& name)
{
    return Intern(sprites, name);
}
