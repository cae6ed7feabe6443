#include "engine/render/WorldPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <algorithm>

void WorldPainter::Gather()
{
    cameras.clear();
    renderers.clear();
    Gather(World::Instance().SceneRoot());
    Gather(World::Instance().PersistentRoot());
}

void WorldPainter::Gather(const Object& object)
{
    const std::size_t renderersBefore = renderers.size();
    for (const auto& component : object.Components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            if (renderer->IsEnabled())
                renderers.push_back(renderer);
        } else if (dynamic_cast<const Canvas*>(component.get())) {
            renderers.resize(renderersBefore);
            return;
        } else if (const auto* camera = dynamic_cast<const Camera*>(component.get()); camera && camera->IsEnabled()) {
            cameras.insert(std::ranges::upper_bound(cameras, camera->Depth(), {}, &Camera::Depth), camera);
        }
    }
    for (const auto& child : object.Children())
        if (child->IsActiveSelf())
            Gather(*child);
}

void WorldPainter::Draw(DrawList& list, const Camera& camera, float aspect)
{
    const LayerMask layers = camera.Layers();
    sorted.clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const Renderer& renderer = *renderers[i];
        const Object& object = renderer.GetObject();
        if (object.LayerFlag() & layers)
            sorted.push_back(
                {camera.SortingRank(renderer.SortingLayer()), renderer.SortingOrder(), -object.Position().z, i});
    }
    std::sort(sorted.begin(), sorted.end());

    list.SetView(camera.View(aspect), Space::World);
    for (const SortKey& key : sorted)
        renderers[key.index]->Render(list);
}
