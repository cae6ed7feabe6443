/*
 * Looks its sprite up by name when first needed, keeps the result until the name changes, and
 * draws and measures it through the same matrix of scale and flips.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(SpriteRenderer, sprite, flipX, flipY, additive)

void SpriteRenderer::SetSprite(std::string_view name)
{
    if (name == sprite)
        return;
    sprite = name;
    frame = FindSprite(name);
}

const SpritePtr& SpriteRenderer::Frame() const
{
    // The optional tells whether the name has been looked up, the pointer in it whether a sprite
    // was found, so a missing one is not looked up again each frame.
    if (!frame)
        frame = FindSprite(sprite);
    return *frame;
}

Rect SpriteRenderer::Bounds() const
{
    const Affine spriteToScene = GetObject().WorldTransform() * SpriteToObject(SpriteScale());
    return spriteToScene.Apply(Frame() ? Frame()->Bounds() : Rect{});
}

// So that a missing sprite is reported in a game that never draws, too.
void SpriteRenderer::OnStart()
{
    Frame();
}

void SpriteRenderer::Draw(DrawList& list)
{
    const SpritePtr& shown = Frame();
    if (!shown)
        return;
    list.PushTransform(SpriteToObject(list.SpriteScale()));
    list.SetBlend(additive ? Blend::Additive : Blend::Normal);
    list.AddSprite(*shown, shown->Bounds(), Tint());
}

Affine SpriteRenderer::SpriteToObject(float spriteScale) const
{
    return {{flipX ? -spriteScale : spriteScale, 0}, {0, flipY ? -spriteScale : spriteScale}};
}
