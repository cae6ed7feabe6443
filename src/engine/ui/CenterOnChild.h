#pragma once

// Scrolls the view that its object lies in so that one of the object's children is in the middle. With `snap` the view
// always comes to rest on a child, like pages.

#include "engine/scene/Component.h"

class ScrollView;

class CenterOnChild : public Component {
    COMPONENT(CenterOnChild, Component)

public:
    void CenterOn(Object& child);
    void CenterAtOnce(Object& child);

    void OnStart() override;

private:
    ScrollView* View() const;
    // The active child whose offset is nearest to this one; given a direction, only among those on that side of it.
    Object* Nearest(float offset, float direction = 0) const;
    void Settle(float speed);
    void Turn(float notches);

    bool snap = true;
    // The child that was chosen last, by a call or by the player.
    Ref<Object> centered;
};
