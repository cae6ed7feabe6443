#pragma once

// A picture that can be drawn, always held by a shared pointer. A picture from a package is decoded when its pixels or
// its size are first needed, and is given to the graphics card when it is first drawn, so a game that never draws pays
// for neither.

#include "engine/assets/Asset.h"
#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string>

class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    static constexpr std::string_view Extension = ".png";
    static std::shared_ptr<Texture> Decode(Package& package, std::string_view name, const std::string& bytes);

    // For bytes that come from outside the game: null when they are not a PNG or JPEG file.
    static std::shared_ptr<Texture> FromFileBytes(std::string_view bytes);

    explicit Texture(Image image);
    // An entry that turns out to be missing or damaged is a content fault, and draws as nothing.
    Texture(const Package& package, std::string entry);

    int Width() const;
    int Height() const;
    const Image& Pixels() const;
    // Hands its pixels to the sink a row at a time, shrunk to that size, which is no larger than its own. A picture
    // from a package is read straight at that size and not kept.
    void ReadInto(glm::ivec2 size, const RowSink& sink) const;
    std::string EncodePng() const { return Pixels().EncodePng(); }

    // Overwrites a part of a texture that was made from an image; `left` and `top` are in pixels.
    void Paste(const Image& part, int left, int top);

private:
    friend class RenderDevice;

    struct RowRange {
        int begin = 0, end = 0;
    };

    // Lets go of pixels that can be read again.
    void ReleasePixels() const;

    const Package* package = nullptr;
    std::string entry;
    mutable std::optional<Image> image;
    mutable int width = 0;
    mutable int height = 0;
    // What has been pasted since the graphics card last got it.
    mutable std::optional<RowRange> changedRows;
};
