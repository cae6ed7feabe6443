/*
 * Sets layers and sorting orders on renderers, either once when a component is created or started,
 * or when Show is called. Nothing here follows later changes, such as an object that moves.
 */
#include "foundation/display/DrawingOrder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DefineComponent.h"

#include <cmath>

namespace {

template <class Kind>
void SortAll(Object& root, std::string_view layer, int order)
{
    for (Kind* renderer : root.GetAllInChildren<Kind>()) {
        renderer->SetSortingLayer(layer);
        renderer->SetSortingOrder(order);
    }
}

} // namespace

DEFINE_COMPONENT(OrderByPosition, transform)
DEFINE_COMPONENT(CustomLayer, layerName)
DEFINE_COMPONENT(CustomSortingLayer, sortingOrder, sortingName)
DEFINE_COMPONENT(EffectLayer, m_Layer)

void OrderByPosition::OnStart()
{
    // The order comes from world height, rounded to tenths and negated: y = 1.26 gives -13, and y
    // = -0.5 gives 5, which is drawn over it.
    WorldPosition = (transform ? *transform : GetObject()).Position();
    if (auto* renderer = Get<Renderer>())
        renderer->SetSortingOrder(-static_cast<int>(std::lround(WorldPosition.y * 10)));
}

void CustomLayer::OnStart()
{
    // Search::All reaches the inactive objects too.
    GetObject().Walk(Search::All, [this](Object& each) { each.SetLayer(layerName); });
}

void CustomSortingLayer::OnCreate()
{
    SortAll<Renderer>(GetObject(), sortingName, sortingOrder);
}

void EffectLayer::Show()
{
    SortAll<SpriteRenderer>(GetObject(), "Player", m_Layer + 1);
}
