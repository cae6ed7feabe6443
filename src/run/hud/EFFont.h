#pragma once

// A short text that rides with the cart: what an artifact has added, or that a monster has missed. It hides itself
// three seconds after it is shown.

#include "engine/data/Fields.h"
#include "run/hud/WorldFollower.h"

class Label;

class EFFont : public WorldFollower {
    COMPONENT(EFFont, WorldFollower)

public:
    enum class FontColor { HP, SPD, MISS };

    struct ColorPair {
        Color Top;
        Color Bottom;
        FIELDS(Top, Bottom)
    };

    // A gain gets a plus sign.
    void SetText(const std::string& val, FontColor color);
    void SetTextColor(const ColorPair& colorPair);

    void OnEnable() override { StartRoutine(HideLater()); }

private:
    Vec2 Snap(Vec2 place) const override { return {glm::floor(place.x), place.y}; }
    Routine HideLater();

    Ref<Label> m_Label;
    ColorPair HPcolor;
    ColorPair SPDcolor;
    ColorPair MISScolor;
};
