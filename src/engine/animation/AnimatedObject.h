#pragma once

// One object that an Animator's clips key, and what they have done to it so far. Its place and angle are changed by
// differences, so that code may move it while a clip plays.

#include "engine/animation/Clip.h"
#include "engine/scene/Object.h"

class Panel;
class Renderer;
class Sprite;
class SpriteRenderer;
class Widget;

class AnimatedObject {
public:
    // With null it does nothing.
    explicit AnimatedObject(Object* object);

    void Apply(const Track& track, float time, const std::vector<std::string>& sprites);
    // Gives it back its own place, angle, scale and colour. Its sprite and its active flag stay as they were keyed.
    void Release();

private:
    void Move(Vec2 newOffset, float newTurn);
    Color GetColor() const;
    void SetColor(Color color) const;

    Ref<Object> object;
    // Whichever of these it has, looked up once: a stage may hold a great many animated monsters.
    Ref<Renderer> renderer;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Widget> widget;
    Ref<Sprite> spriteWidget;
    Ref<Panel> panel;

    Vec2 offset{0};
    float turn = 0;
    std::optional<Vec2> ownScale;
    std::optional<Color> ownColor;
};
