#include "engine/render/Renderer.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(Canvas)
DEFINE_COMPONENT(Renderer, tint, sortingLayer, sortingOrder)

void Renderer::Render(DrawList& list)
{
    const DrawList::Scope scope(list);
    list.SetTransform(GetObject().WorldTransform());
    Draw(list);
}

float Renderer::UnitScale() const
{
    return GetObject().GetInParents<Canvas>() ? InterfaceUnitsPerWorldUnit : 1;
}
