#pragma once

// Scrolls the main camera up a page at a time as the cart climbs. The cart adds it to the camera's object.

#include "engine/scene/Component.h"

class FollowCartCamera : public Component {
    COMPONENT(FollowCartCamera, Component)

public:
    enum class CameraType { Type1, Type2 };

    // Back to page 0 at once.
    void ResetPosition();
    // Whether the cart has come to another page. A lower page is shown at once.
    bool CameraUpdate(float cartPosY, float lastWayPointY);

    void OnCreate() override { m_fCameraY = Height(); }

    CameraType m_CameraType = CameraType::Type1;

private:
    Routine CamerasScroll_Col(float height);
    float Height() const { return GetObject().LocalPosition().y; }
    void SetHeight(float y) const;

    int m_CurrentPage = 0;
    float m_ScrollSpeed = 7;
    // Its height on page 0.
    float m_fCameraY = 0;
};
