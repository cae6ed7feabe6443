#pragma once

// Small components with which a template settles where its renderers are drawn.

#include "engine/scene/Component.h"

// Draws lower objects over higher ones, by where they stand at their start: one order step for each tenth of a unit.
class OrderByPosition : public Component {
    COMPONENT(OrderByPosition, Component)

public:
    Vec3 WorldPosition{0};

    void OnStart() override;

private:
    // Whose position counts, if not its own object's.
    OptionalRef<Object> transform;
};

// Puts its object and all below it on a layer.
class CustomLayer : public Component {
    COMPONENT(CustomLayer, Component)

public:
    void OnStart() override;

private:
    std::string layerName;
};

// Gives the active renderers of its object and all below it one sorting layer and order.
class CustomSortingLayer : public Component {
    COMPONENT(CustomSortingLayer, Component)

public:
    void OnCreate() override;

private:
    int sortingOrder = 0;
    std::string sortingName;
};

// Raises an effect's sprites to just over an order of the cart's sorting layer.
class EffectLayer : public Component {
    COMPONENT(EffectLayer, Component)

public:
    void Show();

private:
    int m_Layer = 0;
};
