// The part of MVResource that loads whole pictures: the heroes' portraits, and pictures from the web with their cache.

#include "engine/net/HttpRequest.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resources/MVResource.h"
#include "foundation/updater/DLCBuilder.h"

namespace {

// Nothing for an address whose last segment is no file name, or is one that the game uses itself.
std::optional<Files::Path> CacheFileOf(std::string_view imageUrl)
{
    const std::string_view name = LastSegment(imageUrl);
    const std::string lowered = ToLower(name);
    if (!DLCBuilder::IsSafeName(name) || lowered == MVResource::PackageFolder || lowered.ends_with(".bytes") ||
        lowered.ends_with(".part") || DLCBuilder::ReadFromJson(DLCBuilder::LogPath()).Find(name))
        return std::nullopt;
    return Platform::Instance().dataFolder / name;
}

} // namespace

std::shared_ptr<Texture> MVResource::LoadHeroTexture(std::string_view fileName, bool isBundle)
{
    return isBundle ? Load<Texture>("profile", fileName) : Load<Texture>("profile/" + std::string(fileName));
}

Routine MVResource::LoadCorvProfileImage(std::string imageUrl, Ref<TextureWidget> textureToApply)
{
    const std::optional<Files::Path> cacheFile = CacheFileOf(imageUrl);
    std::shared_ptr<Texture> picture;
    if (const auto cached = cacheFile ? Files::Read(*cacheFile) : std::nullopt)
        picture = Texture::FromFileBytes(*cached);

    if (!picture) {
        const HttpRequest request = HttpRequest::Get(imageUrl);
        while (!request.IsDone())
            co_await NextFrame();
        if (request.Error().empty())
            picture = Texture::FromFileBytes(request.Body());
        if (picture && cacheFile)
            Files::TryWrite(*cacheFile, picture->EncodePng());
    }
    if (picture && textureToApply)
        textureToApply->SetTexture(picture);
}
