#pragma once

// Something to tap. It presses down and greys together with all that is below it. SetEnabled(false) makes it not
// tappable; it then still shields what lies under it.

#include "engine/ui/PointerTarget.h"

class Sprite;
struct SpriteFrame;

class Button : public PointerTarget {
    COMPONENT(Button, PointerTarget)

public:
    Listeners<> onClick;

    // These multiply the colours of the button and its children.
    Color NormalColor() const { return normalColor; }
    void SetNormalColor(Color color) { normalColor = color; }
    Color DisabledColor() const { return disabledColor; }
    // What its sprite shows while it is neither pressed nor disabled.
    void SetNormalSprite(std::string_view name);
    // The sprite that the template names as `target`, or else its object's own.
    Sprite* TargetSprite() const;

    bool IsPressed() const { return pressed; }
    // Its present look, which is applied in drawing and leaves its objects as they are.
    Color LookColor() const;
    float LookScale() const;
    // What its target sprite shows instead of its own; null for nothing else.
    const SpriteFrame* LookSprite() const;

    bool CatchesPointer() const override { return true; }
    // Gives it the pressed look.
    void OnPress(bool isPressed) override;
    void OnClick() override { onClick(); }

    void OnCreate() override;
    void OnAnimate() override;
    void OnDisable() override;

private:
    OptionalRef<Sprite> target;
    Color normalColor;
    Color pressedColor{0.88F, 0.88F, 0.88F};
    Color disabledColor{0.62F, 0.62F, 0.62F};
    std::string pressedSprite;
    std::string disabledSprite;
    float pressedScale = 0.94F;

    std::shared_ptr<const SpriteFrame> pressedFrame;
    std::shared_ptr<const SpriteFrame> disabledFrame;
    bool pressed = false;
    // How far it is pressed down, from 0 to 1.
    float travel = 0;
};
