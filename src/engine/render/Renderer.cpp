/*
 * Draws under the object's transform inside a scope of the list, and scales world lengths for the
 * interface when GetInParents finds a Canvas.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(Canvas)
DEFINE_COMPONENT(Renderer, tint, sortingLayer, sortingOrder)

void Renderer::Render(DrawList& list, const Affine& localToScene)
{
    const DrawList::Scope scope(list);
    list.SetTransform(localToScene);
    Draw(list);
}

float Renderer::UnitScale() const
{
    return GetObject().GetInParents<Canvas>() ? InterfaceUnitsPerWorldUnit : 1;
}
