/*
 * Picks the main camera, ranks layers for drawing, and converts positions between world, viewport
 * and screen. The conversions all rest on View, the world rectangle around the object's origin.
 */
#include "engine/render/Camera.h"

#include "engine/core/ApplicationState.h"
#include "engine/render/Graphics.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"

#include <algorithm>

DEFINE_COMPONENT(Camera, orthographicSize, depth, clearColor, layers, sortingLayers)

namespace {

constexpr std::string_view DefaultSortingLayer = "Default";

const PerApplication<Ref<Camera>> mainCamera;

} // namespace

Camera* Camera::Main()
{
    Ref<Camera>& main = *mainCamera;
    if (!main || !main->IsActiveAndEnabled() || main->GetObject().Tag() != MainTag) {
        main = nullptr;
        for (Camera* camera : World::FindAllComponents<Camera>())
            if (camera->IsEnabled() && (!main || camera->GetObject().Tag() == MainTag))
                main = camera;
    }
    return main.Get();
}

LayerMask Camera::Layers() const
{
    // Unset layers mean all of them, while an empty list leaves the mask at 0.
    if (!layers)
        return ~LayerMask{0};
    LayerMask mask = 0;
    for (const std::string& name : *layers)
        mask |= LayerBit(name);
    return mask;
}

int Camera::SortingRank(std::string_view sortingLayer) const
{
    // An unlisted layer ranks as the default one, or -1 if that is not listed either.
    for (const std::string_view name : {sortingLayer, DefaultSortingLayer})
        if (const auto found = std::ranges::find(sortingLayers, name); found != sortingLayers.end())
            return static_cast<int>(found - sortingLayers.begin());
    return -1;
}

Rect Camera::View() const
{
    return View(ScreenSize.x / ScreenSize.y);
}

Rect Camera::View(float aspect) const
{
    const Vec2 center = GetObject().WorldTransform().origin;
    // The orthographic size is half the view's height: 5 at 16:9 shows about 17.8 by 10 world
    // units.
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return {center - half, center + half};
}

Vec2 Camera::WorldToViewport(Vec2 point) const
{
    const Rect view = View();
    return (point - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const
{
    const Rect view = View();
    return view.min + point * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const
{
    return ScreenArea.min + WorldToViewport(point) * ScreenSize;
}

Image Camera::Render(int width, int height) const
{
    return Graphics::Instance().Capture(*this, width, height);
}
