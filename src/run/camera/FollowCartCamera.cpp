/*
 * Turns the cart's height into a page number and moves its own object to that page's height. A
 * page change restarts one named scroll routine, so a newer target replaces an unfinished scroll
 * instead of competing with it.
 */
#include "run/camera/FollowCartCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "run/stage/StageLayout.h"

#include <algorithm>

namespace {
constexpr std::string_view Scroll = "CamerasScroll_Col";
}

DEFINE_COMPONENT(FollowCartCamera, m_CurrentPage, m_ScrollSpeed)

void FollowCartCamera::ResetPosition()
{
    m_CurrentPage = 0;
    // A scroll still under way would lift the view off page 0 again.
    StopRoutine(Scroll);
    SetHeight(StageLayout::PageHeight / 2.0F);
}

bool FollowCartCamera::CameraUpdate(float cartPosY, float /*lastWayPointY*/)
{
    const int page = StageLayout::PageOf(cartPosY);
    if (page == m_CurrentPage)
        return false;
    m_CurrentPage = page;
    RestartRoutine(Scroll, CamerasScroll_Col(static_cast<float>(page * StageLayout::PageHeight) + m_fCameraY));
    return true;
}

Routine FollowCartCamera::CamerasScroll_Col(float height)
{
    // A target at or below the present height skips the loop, and the line after it sets the
    // height directly.
    while (Height() < height) {
        SetHeight(std::min(height, Height() + m_ScrollSpeed * Time::Delta()));
        co_await NextFrame();
    }
    SetHeight(height);
}

void FollowCartCamera::SetHeight(float y) const
{
    GetObject().SetLocalPosition(Vec2(GetObject().LocalPosition().x, y));
}
