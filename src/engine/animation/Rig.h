#pragma once

// A figure as data: bones that carry sprites, the atlases that its parts come from, and its clips. It is an asset,
// shared by every BoneAnimation that shows it.

#include "engine/animation/Clip.h"
#include "engine/assets/Asset.h"
#include "engine/render/Atlas.h"

#include <memory>

// How a bone stands in its parent, in interface units.
struct BonePose {
    Affine Transform() const { return Affine::From(at, angle, scale); }

    Vec2 at{0};
    float angle = 0;
    Vec2 scale{1};
    Color color;
    // Into the clips' sprites.
    std::optional<std::size_t> part;
};

class Rig : public Asset {
public:
    struct Bone {
        std::optional<std::size_t> parent;
        BonePose rest;
    };

    // A named set of parts: a part's sprite is the first that exists with one of the prefixes before the part's name.
    struct PartAtlas {
        std::string name;
        std::vector<std::string> prefixes;
    };

    static constexpr std::string_view Extension = ".rig";
    static std::shared_ptr<Rig> Decode(Package& package, std::string_view name, const std::string& bytes);

    // Throws JsonError.
    explicit Rig(const Json& json);

    std::optional<std::size_t> FindBone(std::string_view name) const;
    // The name of the part's sprite; nothing when there is no such atlas or it lacks the part.
    std::optional<std::string> FindPart(std::string_view atlas, std::string_view part) const;
    // What a part looks like before any swap. Without atlases a part is named as its sprite is.
    SpritePtr OwnSprite(std::size_t part) const;

    // A bone has the same number here and among the clips' targets.
    std::vector<Bone> bones;
    std::vector<std::size_t> parentsFirst;
    std::vector<std::size_t> backToFront;
    std::vector<PartAtlas> atlases;
    ClipSet clipSet;
    std::string start;

private:
    void ReadBones(const Json& json);
    void OrderParentsFirst();
};
