#pragma once

// Shows an item's name over its slot for as long as the slot is held. The slot's object owns it; the box is borrowed
// from the resource root.

#include "engine/scene/Component.h"
#include "gamestate/inventory/ItemBaseUIData.h"

#include <optional>

class Label;
class UIButtonEx;

// The box.
class DescriptionTooltip : public Component {
    COMPONENT(DescriptionTooltip, Component)

public:
    void SetUI(std::string_view text);

private:
    Ref<Label> descLabel;
};

class ItemToolTip : public Component {
    COMPONENT(ItemToolTip, Component)

public:
    void SetInfo(ItemBaseUIData data) { currentData = std::move(data); }

    void OnCreate() override;
    void OnDisable() override { HideBox(); }

private:
    void ShowBox();
    void HideBox();
    void Place(Object& box) const;

    std::optional<ItemBaseUIData> currentData;
    Ref<Object> toolTipObj;
    Ref<UIButtonEx> button;
};
