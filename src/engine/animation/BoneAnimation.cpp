/*
 * Poses a rig's bones from its clips and draws their sprites. Each frame Advance moves the
 * playhead, passes events on and takes up queued clips; Pose then works out every bone afresh, and
 * Draw only reads the result. Load fills `bones` and `parts` once, in the order of the rig's
 * lists. Lookups by name go through Load, so the model can be used before it is enabled.
 */
#include "engine/animation/BoneAnimation.h"

#include "engine/assets/Assets.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/DefineComponent.h"

#include <glm/trigonometric.hpp>

#include <cmath>

DEFINE_COMPONENT(BoneAnimation, rig, start, speed, unscaledTime)

namespace {

// Just long enough that a change of clip does not jerk.
constexpr float BlendSeconds = 0.08F;

// Works on top of the pose it is given, which must therefore start at rest: a rest angle of 10
// with a key of 30 gives 40, and a second pass over the same pose would give 70.
void ApplyTrack(const Track& track, float time, BonePose& pose)
{
    pose.at += track.OffsetAt(time);
    pose.angle += track.angle.At(time).value_or(0);
    pose.scale *= track.ScaleAt(time);
    pose.color = track.ColorAt(time, pose.color);
    // A track without sprite keys leaves the bone its part from the rest pose.
    if (track.sprite)
        pose.part = track.sprite.At(time);
    // Hiding by alpha also hides the bones below, since Pose multiplies colours down the tree.
    if (!track.active.At(time).value_or(true))
        pose.color.a = 0;
}

// At a share of 1 the result is `other`, at 0 it is `pose`. Colour and part are not blended; they
// change at once.
void BlendTowards(const BonePose& other, float share, BonePose& pose)
{
    pose.at = Lerp(pose.at, other.at, share);
    // Turns the short way round: from 350 towards 10 the difference is 20, not -340, so half a
    // share gives 360 and not 180.
    pose.angle += std::remainder(other.angle - pose.angle, 360.0F) * share;
    pose.scale = Lerp(pose.scale, other.scale, share);
}

} // namespace

void BoneAnimation::Play(std::string_view clip)
{
    if (const Clip* found = FindClip(clip)) {
        // Only once the clip is found, so an unknown name leaves the current clip and the queue
        // alone.
        queue.clear();
        Begin(*found);
        // Lets BoneSprite and the followers show the new clip without waiting for the next frame.
        Pose();
    }
}

void BoneAnimation::Play(std::string_view clip, WrapMode wrap)
{
    Play(clip);
    // If the clip was not found, another may still be playing, and its wrap mode must not change.
    if (IsPlaying(clip))
        playhead.SetWrapMode(wrap);
}

void BoneAnimation::PlayQueued(std::string_view clip)
{
    const Clip* found = FindClip(clip);
    if (found && (playhead.IsPlaying() || !queue.empty()))
        queue.push_back(found);
    else
        Play(clip);
}

bool BoneAnimation::HasPart(std::string_view atlas, std::string_view part)
{
    return Load() && data->FindPart(atlas, part);
}

void BoneAnimation::SwapTexture(std::string_view atlas, std::string_view part, std::string_view replacement)
{
    if (!HasPart(atlas, part))
        return;
    const std::vector<std::string>& names = data->clipSet.sprites;
    const auto used = std::ranges::find(names, part);
    // A part's place in the list of names is also its place in `parts`. Bones and keys hold that
    // index, so changing the one entry reaches them all.
    if (const auto sprite = data->FindPart(atlas, replacement); sprite && used != names.end())
        parts[static_cast<std::size_t>(used - names.begin())] = FindSprite(*sprite);
}

void BoneAnimation::RestoreBoneTexture(std::string_view bone)
{
    // Goes by the part in the rest pose, not by one that a clip shows just now. Other bones that
    // share the part get it back too.
    if (const auto index = FindBone(bone))
        if (const auto part = data->bones[*index].rest.part)
            parts[*part] = data->OwnSprite(*part);
}

const SpriteFrame* BoneAnimation::BoneSprite(std::string_view bone)
{
    const auto index = FindBone(bone);
    if (!index)
        return nullptr;
    // Read from the pose last worked out, so keyed sprites count, and so do swaps.
    const std::optional<std::size_t>& part = bones[*index].pose.part;
    return part ? parts[*part].get() : nullptr;
}

Object* BoneAnimation::GetBoneTransform(std::string_view bone)
{
    const auto index = FindBone(bone);
    if (!index)
        return nullptr;
    Bone& found = bones[*index];
    if (!found.follower) {
        // Made on first request and placed at once, because Pose only moves followers that already
        // exist.
        found.follower = Object::Create(std::string(bone), &GetObject());
        PlaceFollower(found);
    }
    return found.follower.Get();
}

void BoneAnimation::OnEnable()
{
    Load();
}

void BoneAnimation::OnAnimate()
{
    // A blend runs on even after its clip has stopped; with neither, the last pose simply stays.
    if (!playhead.IsPlaying() && blendLeft <= 0)
        return;
    const float seconds = (unscaledTime ? Time::RealDelta() : Time::Delta()) * std::max(speed, 0.0F);
    // Before Advance, which may begin a queued clip and set a new blend: that one should not lose
    // this frame's time.
    blendLeft -= seconds;
    Advance(seconds);
    Pose();
}

void BoneAnimation::Draw(DrawList& list)
{
    if (!data)
        return;
    list.PushTransform(Affine::From(Vec2(0), 0, Vec2(list.SpriteScale())));
    // The order is the rig's drawing order, not that of the bones.
    for (const std::size_t index : data->backToFront) {
        const Bone& bone = bones[index];
        const SpriteFrame* sprite = bone.pose.part ? parts[*bone.pose.part].get() : nullptr;
        if (!sprite || bone.color.a <= 0)
            continue;
        // `inModel` already contains the parents' transforms, so each bone starts again from the
        // model's own transform and not from that of the bone drawn before.
        const DrawList::Scope scope(list);
        list.PushTransform(bone.inModel);
        list.AddSprite(*sprite, sprite->Bounds(), bone.color * Tint());
    }
}

bool BoneAnimation::Load()
{
    if (std::exchange(loadTried, true))
        return data != nullptr;
    data = Assets::Instance().Load<Rig>(rig);
    if (!data) {
        ContentFaults::Report("missing rig", rig);
        return false;
    }

    bones.resize(data->bones.size());
    for (std::size_t part = 0; part < data->clipSet.sprites.size(); ++part)
        parts.push_back(data->OwnSprite(part));
    // Gives every bone its rest pose, which is what shows if there is no start clip.
    Pose();
    // Play calls Load again, which returns at once because `loadTried` is set and `data` is there.
    if (const std::string& first = start.empty() ? data->start : start; !first.empty())
        Play(first);
    return true;
}

const Clip* BoneAnimation::FindClip(std::string_view name)
{
    if (!Load())
        return nullptr;
    const Clip* clip = data->clipSet.Find(name);
    if (!clip)
        ContentFaults::Report("missing clip", rig + "/" + std::string(name));
    return clip;
}

std::optional<std::size_t> BoneAnimation::FindBone(std::string_view name)
{
    if (!Load())
        return std::nullopt;
    const auto bone = data->FindBone(name);
    if (!bone)
        ContentFaults::Report("missing bone", rig + "/" + std::string(name));
    return bone;
}

void BoneAnimation::Begin(const Clip& clip)
{
    // A clip that never got to move has left nothing to ease away from.
    if (playhead.Seconds() > 0) {
        blendLeft = BlendSeconds;
        // If a blend is still running, this is the blended pose, so a quick change of clips does
        // not jump either.
        for (Bone& bone : bones)
            bone.earlierPose = bone.pose;
    }
    playhead.Start(clip);
}

void BoneAnimation::Advance(float seconds)
{
    // Goes on until Advance hands back no time, so a queued clip begins with what its forerunner
    // left over and not a frame late.
    for (std::optional<float> left = seconds; left;) {
        left = playhead.Advance(*left);
        while (const ClipEvent* event = playhead.TakeEvent()) {
            // The listener gets the bone's object, which has to stand where the bone is at the
            // event and not where the last frame left it.
            Pose();
            onUserTrigger(
                {event->tag, event->bone, event->bone.empty() ? GetObject() : *GetBoneTransform(event->bone)});
        }
        // A listener may have started another clip, which has then not ended.
        if (left && playhead.HasEnded() && !queue.empty()) {
            Begin(*queue.front());
            queue.erase(queue.begin());
        }
    }
}

void BoneAnimation::Pose()
{
    for (std::size_t index = 0; index < bones.size(); ++index)
        bones[index].pose = data->bones[index].rest;
    if (const Clip* clip = playhead.CurrentClip())
        for (const Track& track : clip->tracks)
            ApplyTrack(track, playhead.Seconds(), bones[track.target].pose);

    // A bone builds on its parent's finished transform and colour, so parents must come first.
    for (const std::size_t index : data->parentsFirst) {
        Bone& bone = bones[index];
        // The share falls from 1 to 0 as time runs out: with 0.02 of 0.08 seconds left, a quarter
        // of the earlier pose remains. Blending comes before the parent's transform, so each bone
        // eases relative to its parent.
        if (blendLeft > 0)
            BlendTowards(bone.earlierPose, blendLeft / BlendSeconds, bone.pose);
        bone.inModel = bone.pose.Transform();
        bone.color = bone.pose.color;
        if (const auto parent = data->bones[index].parent) {
            bone.inModel = bones[*parent].inModel * bone.inModel;
            bone.color = bones[*parent].color * bone.color;
        }
        if (bone.follower)
            PlaceFollower(bone);
    }
}

void BoneAnimation::PlaceFollower(const Bone& bone) const
{
    const auto& [xAxis, yAxis, origin] = bone.inModel;
    // Lengths are never negative, so a mirrored transform is told by its axes' turning sense, and
    // the flip goes into the y scale. Axes (-1, 0) and (0, 1) give an angle of 180 and a scale of
    // (1, -1), which is the same as mirroring x.
    const float mirror = xAxis.x * yAxis.y < xAxis.y * yAxis.x ? -1 : 1;
    // Draw scales the whole model by the sprite scale; here only the place needs it, so that the
    // follower keeps to the bone without growing itself.
    bone.follower->SetLocalPosition(origin * SpriteScale());
    bone.follower->SetLocalAngle(glm::degrees(std::atan2(xAxis.y, xAxis.x)));
    bone.follower->SetLocalScale({glm::length(xAxis), glm::length(yAxis) * mirror});
}
