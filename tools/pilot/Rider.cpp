/*
 * Plays one run by asking Holds each frame whether the finger should be down, and sends a press or
 * a release when the answer changes. Ride first waits for a living cart, the end of loading and
 * the move control, then loops until the cart dies or the stage ends, adding up damage and time on
 * the way.
 */
#include "tools/pilot/Rider.h"

#include "engine/core/Time.h"
#include "run/cart/Cart.h"
#include "run/stage/StageManager.h"

#include <fmt/format.h>

namespace pilot {

namespace {

constexpr std::string_view MoveControl = "DungeonKeyListener";
constexpr double LongestRide = 600;

} // namespace

RideResult Rider::Ride(const std::function<void()>& afterFrame)
{
    const StageManager& stage = StageManager::Instance();
    const auto isUnderWay = [&] {
        return stage.m_Cart && !stage.m_Cart->m_IsDie && stage.m_GameMode != StageManager::GameMode::End;
    };
    pilot.Until(isUnderWay, "a run to begin");
    pilot.UntilGone("DungeonScene.LoadingPanel");
    pilot.Until(MoveControl);
    const Vec2 control = Target::Require(MoveControl).PressPoint();

    RideResult result;
    const double start = Time::Real();
    bool isDown = false;
    while (isUnderWay()) {
        if (result.seconds > LongestRide)
            throw Failure(fmt::format("the run has not ended after {} s", LongestRide));
        // Read before the frame and compared after it, so healing never cancels damage: 100, 80,
        // 90, 70 counts as 40.
        const int hpBefore = stage.m_Cart->m_nHp;
        if (Holds(*stage.m_Cart) == isDown)
            pilot.Frames();
        else if (std::exchange(isDown, !isDown))
            pilot.Release();
        else
            pilot.PressAt(control);
        result.damage += std::max(0, hpBefore - stage.m_Cart->m_nHp);
        result.seconds = Time::Real() - start;
        if (afterFrame)
            afterFrame();
    }
    result.won = !stage.m_Cart->m_IsDie;
    // The run can end with the finger down, and the press must not carry over into the result
    // popup.
    if (isDown)
        pilot.Release();
    return result;
}

} // namespace pilot
