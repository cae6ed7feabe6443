#pragma once

// A widget that shows a sprite of an atlas, whole or in part. On an object without a size it has the sprite's own size
// and pivot.

#include "engine/data/Fields.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Widget.h"

class Sprite : public Widget {
    COMPONENT(Sprite, Widget)

public:
    enum class Mode {
        // A nine-slice fills the box; any other sprite is as large as fits in it without being distorted.
        Auto,
        Stretch,
        Tiled,
        // No sprite: the box in plain colour.
        Solid
    };
    // How a fill amount below 1 shows: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    const std::string& SpriteName() const { return sprite; }
    // An empty name shows nothing.
    void SetSprite(std::string_view name);

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    Rect Area() const override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) override;
    // Draws another sprite the way it would draw its own.
    void DrawFrame(DrawList& list, const SpriteFrame& shown) const;

private:
    const SpriteFrame* Frame() const;

    std::string sprite;
    Mode mode = Mode::Auto;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    bool flipX = false;
    bool flipY = false;

    // Looked up at first need, so that a name which is replaced before it shows costs nothing and is no fault.
    mutable std::optional<SpritePtr> frame;
};

ENUM_NAMES(Sprite::Mode, Auto, Stretch, Tiled, Solid)
ENUM_NAMES(Sprite::Fill, Horizontal, Vertical, Radial)
