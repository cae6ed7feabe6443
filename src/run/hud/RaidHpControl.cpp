/*
 * Sets up a pooled number over its target, lets it rise and hands it back. Show draws one from the
 * run screen, SetText gives it colours, text and a tween, and HideLater returns it when its time
 * is up. The show time travels with the colour pair, so SetText has to come before StartHide.
 */
#include "run/hud/RaidHpControl.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "run/hud/InGameUIControl.h"
#include "run/hud/WorldFollower.h"

namespace {
constexpr std::array FontSizes{20.0F, 24.0F, 33.0F};
constexpr Vec3 Rise{0, 50, 0};
} // namespace

DEFINE_COMPONENT(RaidHpControl, m_HpLabel, TweenPosition, m_ColorMonster, m_ColorHero, m_ColorHeal, m_ColorCritical,
                 m_ColorAggro, m_ShowTime)

void RaidHpControl::Show(int number, const Object& target, HpColor color, Size size)
{
    InGameUIControl* screen = InGameUIControl::Instance();
    if (RaidHpControl* control = screen ? screen->GetHpControl() : nullptr) {
        control->SetText(number, target, color, size);
        control->StartHide();
    }
}

void RaidHpControl::SetText(int number, const Object& target, HpColor color, Size size)
{
    // Comes first because it also sets m_ShowTime, from which the tween's duration below is taken.
    SetTextColor(PairOf(color));
    m_HpLabel->SetText(ToText(number));
    m_HpLabel->SetFontSize(FontSizes[static_cast<std::size_t>(size)]);
    m_HpLabel->SetDepth(color == HpColor::Ciritical ? 5 : 4);

    Vec3 place(WorldFollower::PlaceOver(GetObject(), target), 0);
    place.x += Random::Range(-40.0F, 40.0F);
    place.y += Random::Range(-10.0F, 20.0F);
    TweenPosition->from = place;
    TweenPosition->to = place + Rise;
    TweenPosition->duration = m_ShowTime;
    TweenPosition->Restart();
}

void RaidHpControl::SetTextColor(const ColorPair& colorPair)
{
    m_HpLabel->SetGradient(colorPair.Top, colorPair.Bottom);
    m_ShowTime = colorPair.ShowTime;
}

const RaidHpControl::ColorPair& RaidHpControl::PairOf(HpColor color) const
{
    // Must stay in the order of HpColor, whose value is the index: Heal is 2 and gives
    // m_ColorHeal.
    const std::array pairs{&m_ColorMonster, &m_ColorHero, &m_ColorHeal, &m_ColorCritical, &m_ColorAggro};
    return *pairs[static_cast<std::size_t>(color)];
}

Routine RaidHpControl::HideLater()
{
    // With a show time of 1 it goes back after 1.1 seconds, a little later than the tween's
    // duration.
    co_await Seconds(m_ShowTime + 0.1);
    if (InGameUIControl* screen = InGameUIControl::Instance())
        screen->ReleaseHpControl(*this);
}
