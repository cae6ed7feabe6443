/*
 * Swaps the sprite by type; a type without an entry in DungeonStopPoint leaves the present sprite
 * as it is.
 */
#include "run/cart/TileEffectControl.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(TileEffectControl, DungeonStopPoint, m_Render)

void TileEffectControl::SetTileEffect(TileEffectType type) const
{
    if (const auto index = static_cast<std::size_t>(type); index < DungeonStopPoint.size())
        m_Render->SetSprite(DungeonStopPoint[index]);
}
