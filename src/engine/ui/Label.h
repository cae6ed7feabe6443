#pragma once

// A widget that shows text with the colour tags "[rrggbb]", "[rrggbbaa]" and "[-]". The text wraps and shrinks to fit
// the box, of which a side of 0 has no limit; one that is shown and still does not fit is a content fault.

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Widget.h"

class Label : public Widget {
    COMPONENT(Label, Widget)

public:
    // As it was set, with its tags.
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    // As the player reads it.
    std::string ShownText() const;

    void SetFontSize(float size) { fontSize = size; }
    void SetGradient(Color top, Color bottom);
    // How far the outline reaches beyond the letters; 0 for none.
    void SetOutline(float width) { outline = width; }
    // Off for what a player has typed, whose brackets are no tags.
    void SetMarkup(bool flag) { markup = flag; }
    // A bar after the last character, for text fields.
    void SetCaret(bool shown) { caret = shown; }

    // The room that the text takes.
    Vec2 TextSize() const { return Layout().Size(); }

    // A side without a limit is as long as the text.
    Rect Area() const override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) override;

private:
    const TextLayout& Layout() const;

    std::string text;
    float fontSize = 28;
    // Six tenths of the font size unless given.
    std::optional<float> minFontSize;
    float lineHeight = 1.25F;
    bool wrap = true;
    bool markup = true;
    Alignment align;
    float outline = 0;
    Color outlineColor{0.17F, 0.11F, 0.18F};
    Color gradientTop;
    Color gradientBottom;
    bool caret = false;

    mutable TextLayout layout;
    // What the layout was made with; empty once the text has changed.
    mutable std::optional<TextFormat> laidOut;
    mutable bool fitChecked = false;
};
