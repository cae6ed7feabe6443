/*
 * Draws a texture that was either loaded by name in OnCreate or handed over through SetTexture,
 * fitted into the box or stretched over it.
 */
#include "engine/ui/TextureWidget.h"

#include "engine/assets/Assets.h"
#include "engine/core/ContentFaults.h"
#include "engine/render/DrawList.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(TextureWidget, picture, stretch)

void TextureWidget::SetTexture(std::shared_ptr<const Texture> value)
{
    texture = std::move(value);
    // Without a name, an OnCreate that runs later leaves the given texture in place.
    picture.clear();
}

void TextureWidget::OnCreate()
{
    if (picture.empty())
        return;
    texture = Assets::Instance().Load<Texture>(picture);
    if (!texture)
        ContentFaults::Report("missing picture", picture);
}

void TextureWidget::Draw(DrawList& list)
{
    if (texture && texture->Width() > 0)
        list.AddRect(texture.get(), stretch ? Area() : FittedArea({texture->Width(), texture->Height()}), GetColor());
}
