/*
 * Keeps a group exclusive: the toggle that goes on switches the others off before it tells its own
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Panel.h"

DEFINE_COMPONENT(Toggle, value, group, mark)

void Toggle::SetValue(bool on)
{
    if (std::exchange(value, on) == on)
        return;
    if (mark)
        mark->SetActive(on);
    // Toggles of a nested panel are passed over, as their panel is another one. The calls below
    // pass false, which skips this block, so they go no deeper.
    if (const Panel* panel = GetObject().GetInParents<Panel>(); panel && on && group != 0)
        for (Toggle* other : panel->GetObject().GetAllInChildren<Toggle>(Search::All))
            if (other != this && other->group == group && other->GetObject().GetInParents<Panel>() == panel)
                other->SetValue(false);
    onChange(on);
}

void Toggle::OnCreate()
{
    Button::OnCreate();
    if (mark)
        mark->SetActive(value);
}

void Toggle::OnClick()
{
    SetValue(group != 0 || !value);
    Button::OnClick();
}
