#pragma once

// The ring on the point where the cart will stop next. The scene owns it, and the cart moves it.

#include "engine/scene/Component.h"

class SpriteRenderer;

class TileEffectControl : public Component {
    COMPONENT(TileEffectControl, Component)

public:
    enum class TileEffectType { Blue, Yellow, Count };

    void SetTileEffect(TileEffectType type) const;

private:
    // A sprite for each type.
    std::vector<std::string> DungeonStopPoint;
    Ref<SpriteRenderer> m_Render;
};
