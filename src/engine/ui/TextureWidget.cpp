#include "engine/ui/TextureWidget.h"

#include "engine/render/DrawList.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(TextureWidget, stretch)

void TextureWidget::Draw(DrawList& list)
{
    if (texture && texture->Width() > 0)
        list.AddRect(texture.get(), stretch ? Area() : FittedArea({texture->Width(), texture->Height()}), GetColor());
}
