/*
 * Walks the scene tree into flat lists of cameras and renderers, and draws one camera's share of
 * them. Gather() must run before Cameras() or Draw(), since the lists hold plain pointers into the
 * tree; it walks again only when the world's revision has changed. Draw() filters by layer and
 * view, sorts small keys, then renders through their indices.
 */
#include "engine/render/WorldPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

// Errs towards yes, so that the sprite's pivot and flips need not be looked at.
bool MayShow(const SpriteRenderer& sprite, const Affine& place, const Rect& view)
{
    const SpriteFrame* frame = sprite.Frame().get();
    if (!frame)
        return false;
    // A centred pivot gives a factor of 0.5, half the size; a pivot on an edge gives 1, the whole
    // of it. A sprite 160 wide thus reaches 1 or 2 world units to both sides.
    const Vec2 size = frame->size * (glm::abs(frame->pivot - 0.5F) + 0.5F) / InterfaceUnitsPerWorldUnit;
    const Vec2 reach = glm::abs(place.xAxis) * size.x + glm::abs(place.yAxis) * size.y;
    return view.Overlaps({place.origin - reach, place.origin + reach});
}

} // namespace

void WorldPainter::Gather()
{
    const World& world = World::Instance();
    if (std::exchange(gatheredRevision, world.Revision()) != world.Revision()) {
        cameras.clear();
        renderers.clear();
        Gather(world.SceneRoot());
        Gather(world.PersistentRoot());
    }
    // A depth can change while the tree does not. This is a stable sort that allocates nothing.
    for (auto next = cameras.begin(); next != cameras.end(); ++next)
        std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->Depth(), {}, &Camera::Depth), next,
                    next + 1);
}

void WorldPainter::Gather(const Object& object)
{
    const std::size_t renderersBefore = renderers.size();
    for (const auto& component : object.Components()) {
        // Several times quicker than a dynamic_cast that fails.
        const ComponentType& type = component->Type();
        if (type.IsA(Canvas::StaticType)) {
            // Takes back what this object added before its Canvas came up, and skips its children.
            // A disabled Canvas does the same, as IsEnabled is asked later.
            renderers.resize(renderersBefore);
            return;
        }
        if (!component->IsEnabled())
            continue;
        if (type.IsA(Renderer::StaticType)) {
            auto* renderer = static_cast<Renderer*>(component.get());
            // A class derived from SpriteRenderer gets null here and is drawn without the view
            // test.
            const bool isSprite = &type == &SpriteRenderer::StaticType;
            renderers.push_back({renderer, &object, isSprite ? static_cast<SpriteRenderer*>(renderer) : nullptr});
        } else if (type.IsA(Camera::StaticType)) {
            cameras.push_back(static_cast<const Camera*>(component.get()));
        }
    }
    for (const auto& child : object.Children())
        if (child->IsActiveSelf())
            Gather(*child);
}

void WorldPainter::Draw(DrawList& list, const Camera& camera, float aspect)
{
    const LayerMask layers = camera.Layers();
    const Rect view = camera.View(aspect);
    sorted.clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const auto& [renderer, object, sprite] = renderers[i];
        if ((object->LayerFlag() & layers) && (!sprite || MayShow(*sprite, object->WorldTransform(), view)))
            sorted.push_back(
                {camera.SortingRank(renderer->SortingLayer()), renderer->SortingOrder(), -object->Position().z, i});
    }
    // Depth is negated, so z 5 comes before z 1. The index, compared last, leaves otherwise equal
    // keys in tree order although std::sort is not stable.
    std::sort(sorted.begin(), sorted.end());

    list.SetView(view, Space::World);
    for (const SortKey& key : sorted)
        renderers[key.index].renderer->Render(list);
}
