#pragma once

// Shows one sprite at its own size, with its pivot on the object's position.

#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

class SpriteRenderer : public Renderer {
    COMPONENT(SpriteRenderer, Renderer)

public:
    const std::string& SpriteName() const { return sprite; }
    // An empty name shows nothing.
    void SetSprite(std::string_view name);
    // Null when it shows nothing.
    const SpritePtr& Frame() const;

    // Mirrored about the pivot.
    void SetFlipX(bool flag) { flipX = flag; }

    // The upright box that it covers in the scene.
    Rect Bounds() const;

    void OnStart() override;

protected:
    void Draw(DrawList& list) override;

private:
    Affine SpriteToObject(float spriteScale) const;

    std::string sprite;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    // Empty until the name has been looked up.
    mutable std::optional<SpritePtr> frame;
};
