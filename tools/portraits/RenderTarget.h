#pragma once

// What IconManager is asked to picture: plain values.

#include "engine/ui/TextureWidget.h"
#include "foundation/tables/TableEnums.h"

namespace MV::Capture {

// A thumbnail shows only the middle of the picture.
enum class TextureType { Portrait, Thumnail };

struct RenderTarget {
    // The hero stands at targetPos under the parent, and the camera at cameraPos from him.
    Ref<Object> parent;
    Vec3 cameraPos{0};
    Vec3 targetPos{0};
    // Without its extension.
    std::string fileName;
    Ref<TextureWidget> targetTexture;
    HeroClassType classType = HeroClassType::None;
    float cameraOrthoSize = 0;
    TextureType textureType = TextureType::Portrait;
};

struct RenderTargetSaveFile : RenderTarget {
    // The hero's parts.
    std::vector<std::string> resList;
};

} // namespace MV::Capture
