#pragma once

// Moves one property of its object from one value to another, on real time. It plays while it is enabled, and one that
// plays once disables itself at its end.

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

class Tween : public Component {
    COMPONENT(Tween, Component)

public:
    enum class Style { Once, Loop, PingPong };
    // Overshoot goes a little beyond the end and comes back; Bounce hits it and rebounds.
    enum class Ease { Linear, In, Out, InOut, Overshoot, Bounce };

    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    Ease ease = Ease::Linear;
    // Stays enabled, and so plays again whenever its object is shown.
    bool replay = false;
    Listeners<> onFinished;

    // Shows the first value, and waits out the delay again.
    void Restart();
    bool IsPlaying() const { return IsEnabled() && !finished; }

    void OnEnable() override;
    void OnStart() override { Sample(); }
    void OnAnimate() override;

protected:
    // 0 stands for the first value and 1 for the second; an ease may go beyond them.
    virtual void Apply(float t) = 0;

private:
    void Rewind();
    void Sample();

    // Runs to 2 on the way back of a ping-pong.
    float progress = 0;
    float waited = 0;
    bool finished = false;
};

ENUM_NAMES(Tween::Style, Once, Loop, PingPong)
ENUM_NAMES(Tween::Ease, Linear, In, Out, InOut, Overshoot, Bounce)

class TweenPosition : public Tween {
    COMPONENT(TweenPosition, Tween)

public:
    Vec3 from{0};
    Vec3 to{0};
    // The two are offsets from wherever the object is put, instead of local positions.
    bool relative = false;

private:
    void Apply(float t) override;

    Vec3 applied{0};
};

class TweenScale : public Tween {
    COMPONENT(TweenScale, Tween)

public:
    Vec2 from{1};
    Vec2 to{1};

private:
    void Apply(float t) override;
};

class TweenRotation : public Tween {
    COMPONENT(TweenRotation, Tween)

public:
    // In degrees against the clock.
    float from = 0;
    float to = 0;
    // Turns about the upright axis, like a card, which shows as the object's width.
    bool flip = false;

private:
    void Apply(float t) override;
};

// Fades the object with all that is below it.
class TweenAlpha : public Tween {
    COMPONENT(TweenAlpha, Tween)

public:
    float from = 1;
    float to = 1;

private:
    void Apply(float t) override;
};

// Colours the object's widget or other renderer.
class TweenColor : public Tween {
    COMPONENT(TweenColor, Tween)

public:
    Color from;
    Color to;

private:
    void Apply(float t) override;
};
