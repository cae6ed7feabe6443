/*
 * Plays the hero model's idle animation on request, and in the editor draws a grid 16 units wide
 * and 100 high.
 */
#include "run/older/EditingAids.h"

#include "engine/animation/BoneAnimation.h"
#include "engine/platform/Platform.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(HeroEditControl, model)
DEFINE_COMPONENT(StageGrid)

void HeroEditControl::PlayIdleAnimation() const
{
    model->Play("idle");
}

void StageGrid::Draw(DrawList& list)
{
    constexpr int Columns = 16;
    constexpr int Rows = 100;
    constexpr float HalfWidth = 0.01F;
    if (Platform::Instance().kind != PlatformKind::Editor)
        return;

    // Both count half units.
    const auto line = [&](int index, Vec2 from, Vec2 to) {
        // Odd indexes are the half units, in grey: index 3 lies at 1.5.
        const Color color = index % 2 == 0 ? Color{} : Color{0.5F, 0.5F, 0.5F};
        // The margin gives a line of no width a thickness of 0.02.
        list.AddRect(nullptr, {from * 0.5F - HalfWidth, to * 0.5F + HalfWidth}, color);
    };
    for (int x = 0; x <= Columns * 2; ++x)
        line(x, {x, 0}, {x, Rows * 2});
    for (int y = 0; y <= Rows * 2; ++y)
        line(y, {0, y}, {Columns * 2, y});
}
