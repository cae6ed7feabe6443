#pragma once

// The graphics card: it keeps copies of the textures that have been drawn lately, and turns batches into pixels. The
// window owns it. The pictures of packages are made for a full-HD screen; on a smaller one the card gets them shrunk to
// its size, which keeps the picture as sharp and takes less than half the memory.

#include "engine/platform/Sdl.h"
#include "engine/platform/Window.h"
#include "engine/render/Batcher.h"

#include <unordered_map>
#include <vector>

class RenderDevice {
public:
    RenderDevice(SDL_Window& window, bool waitsForDisplay);

    // Shows the picture in that part of the window, with black round it.
    void Present(const Batcher& picture, Color background, const PixelArea& area);
    Image Render(const Batcher& picture, Color background, int width, int height);

    std::size_t TextureCount() const { return copies.size(); }
    std::size_t TextureBytes() const;

    // For measuring the engine against plain SDL.
    SDL_Renderer* Native() const { return renderer.get(); }
    SDL_Texture* Upload(const Texture& texture);

private:
    struct Copy {
        std::weak_ptr<const Texture> original;
        SdlPtr<SDL_Texture> texture;
        std::size_t bytes = 0;
        std::uint64_t lastPicture = 0;
    };

    glm::ivec2 SizeOnCard(const Texture& texture) const;
    static void Fill(SDL_Texture& copy, const Texture& texture, glm::ivec2 size);
    // Drops the copies that were made at another.
    void SetDetail(double fraction);
    void Clear(Color color);
    void MakeRoomFor(const Batcher& picture);
    void Submit(const Batcher& picture);

    SdlPtr<SDL_Renderer> renderer;
    std::unordered_map<const Texture*, Copy> copies;
    std::uint64_t pictureCount = 0;
    // The fraction of their width and height at which pictures from packages are copied.
    double detail = 1;
    // Two triangles for each quad; the same for every batch.
    std::vector<int> indices;
};
