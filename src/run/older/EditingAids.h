#pragma once

// Two aids for laying out a stage by hand. Their objects own them.

#include "engine/render/Renderer.h"

class BoneAnimation;

// Poses a hero who is not part of a run.
class HeroEditControl : public Component {
    COMPONENT(HeroEditControl, Component)

public:
    void PlayIdleAnimation() const;

private:
    Ref<BoneAnimation> model;
};

// Lines at every whole and half unit of a stage. They are drawn only on the platform "editor".
class StageGrid : public Renderer {
    COMPONENT(StageGrid, Renderer)

protected:
    void Draw(DrawList& list) override;
};
