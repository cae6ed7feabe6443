/*
 * Builds a figure from JSON and answers lookups of its bones and parts. The constructor reads the
 * bones before the clips, because bone names become the first entries of clipSet.targets and so
 * give a bone and its tracks the same number. It then works out the orders for posing and drawing,
 * and refuses clips or events that name a bone the figure lacks.
 */
#include "engine/animation/Rig.h"

#include "engine/data/JsonFields.h"

#include <numeric>

namespace {

struct RigSource {
    std::string start;
    // These two default to empty objects because they are walked without a test for null; `clips`
    // may stay null, which ClipSet::Read accepts.
    Json atlases = Json::Object();
    Json bones = Json::Object();
    Json clips;
    FIELDS(start, atlases, bones, clips)
};

// The inherited fields are read straight into the pose. `part` is a name here and hides the pose's
// index of the same name, which ReadBones fills in.
struct BoneSource : BonePose {
    std::string parent;
    std::string part;
    std::optional<float> alpha;
    int depth = 0;
    FIELDS(parent, part, at, angle, scale, color, alpha, depth)
};

std::vector<std::size_t> Numbers(std::size_t count)
{
    std::vector<std::size_t> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

} // namespace

std::shared_ptr<Rig> Rig::Decode(Package& /*package*/, std::string_view /*name*/, const std::string& bytes)
{
    return std::make_shared<Rig>(Json::Parse(bytes));
}

Rig::Rig(const Json& json)
{
    const auto source = FromJson<RigSource>(json, UnknownMembers::Refuse);
    start = source.start;
    for (const auto& [atlas, prefixes] : source.atlases.AsObject())
        atlases.push_back({atlas, FromJson<std::vector<std::string>>(prefixes)});
    ReadBones(source.bones);
    OrderParentsFirst();

    clipSet.Read(source.clips);
    // Clips append names they do not find. With 3 bones, a fourth target can only come from a
    // clip, and index 3 is the first such name.
    if (clipSet.targets.size() > bones.size())
        detail::Refuse("a clip keys the unknown bone", clipSet.targets[bones.size()]);
    for (const Clip& clip : clipSet.clips)
        for (const ClipEvent& event : clip.events)
            if (!event.bone.empty() && !FindBone(event.bone))
                detail::Refuse("an event names the unknown bone", event.bone);
}

std::optional<std::size_t> Rig::FindBone(std::string_view name) const
{
    const auto bone = std::ranges::find(clipSet.targets, name);
    if (bone == clipSet.targets.end())
        return std::nullopt;
    return bone - clipSet.targets.begin();
}

std::optional<std::string> Rig::FindPart(std::string_view atlas, std::string_view part) const
{
    if (const auto found = std::ranges::find(atlases, atlas, &PartAtlas::name); found != atlases.end())
        for (const std::string& prefix : found->prefixes)
            if (std::string sprite = prefix + std::string(part); HasSprite(sprite))
                return sprite;
    return std::nullopt;
}

SpritePtr Rig::OwnSprite(std::size_t part) const
{
    const std::string& partName = clipSet.sprites[part];
    // The first atlas gives the default look, and a part that it lacks falls back to the sprite of
    // the part's own name.
    return FindSprite(atlases.empty() ? partName : FindPart(atlases.front().name, partName).value_or(partName));
}

void Rig::ReadBones(const Json& json)
{
    // All names go in first, so that a bone can name a parent that is written after it.
    for (const auto& [boneName, fields] : json.AsObject())
        clipSet.targets.push_back(boneName);

    std::vector<int> depths;
    for (const auto& [boneName, fields] : json.AsObject()) {
        try {
            const auto source = FromJson<BoneSource>(fields, UnknownMembers::Refuse);
            // Both loops walk the same map, so the bone lands at the index of its name. Only the
            // BonePose portion of `source` is copied.
            Bone& bone = bones.emplace_back(Bone{FindBone(source.parent), source});
            if (!source.parent.empty() && !bone.parent)
                detail::Refuse("unknown parent", source.parent);
            if (!source.part.empty())
                bone.rest.part = clipSet.AddSprite(source.part);
            bone.rest.color.a = source.alpha.value_or(source.color.a);
            depths.push_back(source.depth);
        } catch (const JsonError& error) {
            detail::RethrowIn(boneName, error);
        }
    }
    backToFront = Numbers(bones.size());
    // Lower depths are drawn first and equal ones keep their order in the JSON: depths 0, -1, 0
    // give 1, 0, 2.
    std::ranges::stable_sort(backToFront, {}, [&](std::size_t bone) { return depths[bone]; });
}

void Rig::OrderParentsFirst()
{
    std::vector<std::size_t> ancestors(bones.size());
    // A bone can have at most bones.size() - 1 ancestors, so a count above the size proves a
    // circle and ends the walk. For two bones that are each other's parent, the third step
    // refuses.
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        for (auto above = bones[bone].parent; above; above = bones[*above].parent)
            if (++ancestors[bone] > bones.size())
                detail::Refuse("the parents go round in a circle above", clipSet.targets[bone]);
    parentsFirst = Numbers(bones.size());
    // A parent has one ancestor fewer than its child and so comes before it.
    std::ranges::stable_sort(parentsFirst, {}, [&](std::size_t bone) { return ancestors[bone]; });
}
