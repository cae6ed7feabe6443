#pragma once

// A value from 0 to 1, shown as the fill amount of its foreground. It is a progress bar, unless the template makes it
// interactive: then the player can drag it.

#include "engine/ui/PointerTarget.h"

class Sprite;

class Slider : public PointerTarget {
    COMPONENT(Slider, PointerTarget)

public:
    Listeners<float> onChange;

    float Value() const { return value; }
    // Clamped; what is not a number, such as 0 / 0, counts as 0.
    void SetValue(float amount);

    void OnCreate() override { Show(); }
    bool CatchesPointer() const override { return interactive && IsEnabled(); }
    bool OnPressWithin(Vec2 point) override;
    bool OnDragStart(Vec2 /*movement*/) override { return interactive; }
    void OnDrag(Vec2 point, Vec2 movement) override;

private:
    void Show();

    float value = 1;
    bool interactive = false;
    Ref<Sprite> foreground;
    // A sibling of the foreground, which rides on the end of the filled part.
    OptionalRef<Object> thumb;
};
