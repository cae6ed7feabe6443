#pragma once

// Sprites and the sheets that they are packed on. An atlas holds only their measures, so the application keeps every
// one that it has seen; the pictures are read when they are first drawn.

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The edges of a nine-slice that keep their size, in interface units.
struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct SpriteFrame {
    std::string name;
    std::shared_ptr<const Texture> texture;
    // In pixels from the texture's top left.
    Rect pixels;
    // In interface units.
    Vec2 size{0};
    // Fractions of the size from the bottom left.
    Vec2 pivot{0.5F};
    std::optional<Slice> slice;

    // Where the sprite lies when its pivot is at the origin, in interface units.
    Rect Bounds() const;
    // The texture coordinates of a point given as fractions of the sprite from its bottom left.
    Vec2 Uv(Vec2 fraction) const;
};

using SpritePtr = std::shared_ptr<const SpriteFrame>;

class Atlas : public Asset {
public:
    static constexpr std::string_view Extension = ".atlas";
    static std::shared_ptr<Atlas> Decode(Package& package, std::string_view name, const std::string& bytes);

    const StringMap<SpritePtr>& Sprites() const { return sprites; }

private:
    StringMap<SpritePtr> sprites;
};

// The sprite of that name in the built-in resources or any open package. An empty name gives null; an unknown one
// gives null and is a content fault.
SpritePtr FindSprite(std::string_view name);
// Whether FindSprite would find it; never a fault.
bool HasSprite(std::string_view name);
