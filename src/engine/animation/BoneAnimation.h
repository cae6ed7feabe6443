#pragma once

// Shows a rig and plays its clips, in the world or below a panel; its object owns it. To face the other way, give the
// object a negative x scale. A rig, clip or bone that does not exist is a content fault.

#include "engine/animation/Playhead.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"

// An event of a clip, as it is passed.
struct UserTrigger {
    std::string_view tag;
    std::string_view boneName;
    // The model's own object when the event names no bone.
    Object& boneTransform;
};

class BoneAnimation final : public Renderer {
    COMPONENT(BoneAnimation, Renderer)

public:
    // Starts the clip from its beginning, in place of the current one and all that are queued.
    void Play(std::string_view clip);
    void Play(std::string_view clip, WrapMode wrap);
    // Plays it when the clips before it have ended, a looping one at the end of its round; at once if none plays.
    void PlayQueued(std::string_view clip);
    bool IsPlaying(std::string_view clip) const { return playhead.IsPlaying(clip); }

    bool HasPart(std::string_view atlas, std::string_view part);
    // Wherever the rig uses `part`, it shows `replacement` from now on. Does nothing unless the atlas has both.
    void SwapTexture(std::string_view atlas, std::string_view part, std::string_view replacement);
    // Undoes the swap of the part that this bone carries.
    void RestoreBoneTexture(std::string_view bone);
    // The sprite that the bone shows now; null if none.
    const SpriteFrame* BoneSprite(std::string_view bone);

    // A child object that follows the bone, and to which others can be attached.
    Object* GetBoneTransform(std::string_view bone);

    void OnEnable() override;
    void OnAnimate() override;
    void Draw(DrawList& list) override;

    // The asset's name. It is read when the model is first used.
    std::string rig;
    // Plays when the model is first used, in place of the rig's own start clip.
    std::string start;
    float speed = 1;
    bool unscaledTime = false;
    Listeners<const UserTrigger&> onUserTrigger;

private:
    struct Bone {
        BonePose pose;
        // Where the last clip left it, which the new one eases away from.
        BonePose earlierPose;
        Affine inModel;
        Color color;
        Ref<Object> follower;
    };

    bool Load();
    const Clip* FindClip(std::string_view name);
    std::optional<std::size_t> FindBone(std::string_view name);
    void Begin(const Clip& clip);
    void Advance(float seconds);
    void Pose();
    void PlaceFollower(const Bone& bone) const;

    std::shared_ptr<const Rig> data;
    bool loadTried = false;
    std::vector<Bone> bones;
    // For each of the rig's parts, the sprite that stands for it.
    std::vector<SpritePtr> parts;
    Playhead playhead;
    std::vector<const Clip*> queue;
    float blendLeft = 0;
};
