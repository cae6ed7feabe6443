/*
 * Picks the label's gradient and wording by kind: "15" as HP or SPD shows as "+15", a miss text as
 * given. Enabling the object starts the wait that hides it again.
 */
#include "run/hud/EFFont.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"

DEFINE_COMPONENT(EFFont, m_Label, HPcolor, SPDcolor, MISScolor)

void EFFont::SetText(const std::string& val, FontColor color)
{
    if (color == FontColor::MISS) {
        SetTextColor(MISScolor);
        m_Label->SetText(val);
    } else {
        SetTextColor(color == FontColor::HP ? HPcolor : SPDcolor);
        m_Label->SetText("+" + val);
    }
}

void EFFont::SetTextColor(const ColorPair& colorPair)
{
    m_Label->SetGradient(colorPair.Top, colorPair.Bottom);
}

Routine EFFont::HideLater()
{
    co_await Seconds(3);
    Hide();
}
