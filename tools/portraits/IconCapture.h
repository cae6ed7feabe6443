#pragma once

// The driver of the scene "IconCapture", which owns it. At its start it asks for a picture of every hero in the table.

#include "engine/scene/Component.h"

namespace MV::Util::Captrue {

class IconCapture : public Component {
    COMPONENT(IconCapture, Component)

public:
    void OnStart() override;

private:
    // The heroes are lined up under it.
    Ref<Object> m_RenderTransform;
    // Half the height that a picture shows.
    float m_CameraFOV = 0.7F;
};

} // namespace MV::Util::Captrue
