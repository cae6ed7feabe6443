#pragma once

// A widget that shows a whole picture, such as a portrait or a download, as large as fits its box.

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

class TextureWidget : public Widget {
    COMPONENT(TextureWidget, Widget)

public:
    const std::shared_ptr<const Texture>& GetTexture() const { return texture; }
    // Null shows nothing.
    void SetTexture(std::shared_ptr<const Texture> value);

    void OnCreate() override;
    void Draw(DrawList& list) override;

private:
    std::shared_ptr<const Texture> texture;
    // The name of the picture that it shows until it is given a texture.
    std::string picture;
    // Fills the box even if that distorts the picture.
    bool stretch = false;
};
