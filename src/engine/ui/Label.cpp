/*
 * Shows text from a cached layout. Area, TextSize, Draw and the fit check all go through Layout(),
 * which builds the layout anew when SetText has dropped it or when any part of the format differs.
 * Setters for size or markup thus need not touch the cache.
 */
#include "engine/ui/Label.h"

#include "engine/core/ContentFaults.h"
#include "engine/render/DrawList.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(Label, text, fontSize, minFontSize, lineHeight, wrap, markup, align, outline, outlineColor,
                 gradientTop, gradientBottom)

namespace {
constexpr float SmallestShare = 0.6F;
constexpr float CaretWidth = 3;
constexpr float CaretAlpha = 0.4F;
} // namespace

void Label::SetText(std::string_view value)
{
    // The same text again keeps the layout, and with it the record that its fit has been checked.
    if (text == value)
        return;
    text = value;
    laidOut.reset();
}

std::string Label::ShownText() const
{
    return markup ? TextLayout::StripMarkup(text) : text;
}

void Label::SetGradient(Color top, Color bottom)
{
    gradientTop = top;
    gradientBottom = bottom;
}

Rect Label::Area() const
{
    Vec2 size = GetObject().Size();
    for (const int axis : {0, 1})
        if (size[axis] == 0)
            size[axis] = TextSize()[axis];
    // The pivot is the origin: a size of 100 by 40 with a pivot of one half reaches from (-50,
    // -20) to (50, 20).
    const Vec2 pivot = GetObject().Pivot();
    return {-size * pivot, size * (1.0F - pivot)};
}

void Label::OnLateUpdate()
{
    // Layout() has to run before fitChecked is read, because a new layout clears that flag. Each
    // layout is so reported once at most.
    const bool fits = Layout().Fits();
    if (!std::exchange(fitChecked, true) && !fits)
        ContentFaults::Report("text does not fit", GetObject().Path() + ": " + text);
}

void Label::Draw(DrawList& list)
{
    const Rect area = Area();
    Layout().Draw(list, area, {align.fractions, GetColor(), gradientTop, gradientBottom, outline, outlineColor});
    if (caret) {
        // The member can be read directly, since Layout() above has just refreshed it. The bar's
        // middle is 3 units past the end, which leaves a gap of 1.5.
        const Vec2 middle = layout.End(area, align.fractions) + Vec2(CaretWidth, 0);
        const Vec2 half = Vec2(CaretWidth, fontSize) * 0.5F;
        // Paler than the text, or it reads as the last stroke of a syllable.
        Color pale = GetColor();
        pale.a *= CaretAlpha;
        list.AddRect(nullptr, {middle - half, middle + half}, pale);
    }
}

const TextLayout& Label::Layout() const
{
    const TextFormat format{
        fontSize, GetObject().Size(), wrap, minFontSize.value_or(fontSize * SmallestShare), lineHeight, markup};
    // An empty laidOut equals no format, so a reset always leads here.
    if (laidOut != format) {
        layout.Set(text, format);
        laidOut = format;
        fitChecked = false;
    }
    return layout;
}
