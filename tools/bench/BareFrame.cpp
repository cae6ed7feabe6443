/*
 * Measures a frame against plain SDL calls that draw the same picture. CopyPicture flattens the
 * composed batches into vertex lists, Draw replays them, and RatioOf times both in each round.
 */
#include "tools/bench/BareFrame.h"

#include "engine/render/Graphics.h"
#include "tools/bench/Figures.h"

namespace bench {

void BareFrame::CopyPicture()
{
    calls.clear();
    const Batcher& picture = Graphics::Instance().Compose();
    for (const Batch& batch : picture.Batches()) {
        Call& call = calls.emplace_back(Call{batch.texture ? device.Upload(*batch.texture) : nullptr,
                                             batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND});
        // SDL draws triangles, so each quad becomes two, 0-1-2 and 0-2-3, with six vertices in
        // all.
        for (const ScreenQuad& quad : picture.Quads(batch))
            for (const ScreenVertex& v : {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]})
                call.vertices.push_back({{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
    }
}

void BareFrame::Draw()
{
    SDL_Renderer* renderer = device.Native();
    SDL_RenderClear(renderer);
    for (const Call& call : calls) {
        // SDL takes the blend mode from the texture, or from the renderer when there is none.
        if (call.texture)
            SDL_SetTextureBlendMode(call.texture, call.blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, call.blend);
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                           nullptr, 0);
    }
    SDL_RenderPresent(renderer);
    WaitForPicture();
}

void BareFrame::WaitForPicture()
{
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    // Reading back even one pixel forces the queued drawing to be completed first.
    SDL_RenderReadPixels(device.Native(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

double BareFrame::RatioOf(const std::function<void()>& frame, int rounds)
{
    return MedianOf(rounds, [&] {
        const double frameTime = TimeOf([&] {
            frame();
            WaitForPicture();
        });
        // Copied between the two timings, so that its cost counts in neither and Draw repeats the
        // picture of this very round.
        CopyPicture();
        return frameTime / TimeOf([this] { Draw(); });
    });
}

} // namespace bench
