#pragma once

// The yardstick for a frame: a loop that does nothing but hand the same quads to SDL.

#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <functional>

namespace bench {

class BareFrame {
public:
    explicit BareFrame(RenderDevice& device) : device(device) {}

    // Takes the quads of the picture as it is now.
    void CopyPicture();
    void Draw();
    // The driver draws in the background, and this waits until it has finished.
    void WaitForPicture();

    // How many times as long `frame` takes as drawing the picture that it has made.
    double RatioOf(const std::function<void()>& frame, int rounds);

private:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
    };

    RenderDevice& device;
    std::vector<Call> calls;
};

} // namespace bench
