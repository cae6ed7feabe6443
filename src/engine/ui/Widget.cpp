/*
 * Works out the measures of widgets and objects in whole units, fitted boxes and areas.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/DefineComponent.h"

#include <cmath>

DEFINE_COMPONENT(Widget, color, alpha, depth)

int Widget::Width() const
{
    return static_cast<int>(std::lround(Area().Size().x));
}

int Widget::Height() const
{
    return static_cast<int>(std::lround(Area().Size().y));
}

Rect Widget::FittedArea(Vec2 size) const
{
    const Rect area = Area();
    // The smaller ratio decides: 200 by 100 in a box of 100 by 100 gives 0.5 and 1, so it becomes
    // 100 by 50.
    const Vec2 ratios = area.Size() / size;
    const Vec2 half = size * std::min(ratios.x, ratios.y) * 0.5F;
    return {area.Center() - half, area.Center() + half};
}

Rect AreaOf(const Object& object)
{
    const Vec2 size = object.Size();
    // The widget is asked only if a side of the object's size is not positive.
    const Widget* widget = size.x > 0 && size.y > 0 ? nullptr : object.Get<Widget>();
    return widget ? widget->Area() : object.LocalBox();
}
