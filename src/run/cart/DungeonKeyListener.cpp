/*
 * Turns presses into a flag shared across the application, which OnPress raises and the two update
 * methods lower again.
 */
#include "run/cart/DungeonKeyListener.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"

namespace {
constexpr float PulseSeconds = 0.1F;
const PerApplication<bool> keyFlag;
} // namespace

DEFINE_COMPONENT(DungeonKeyListener, releasedLook, pressedLook)

bool DungeonKeyListener::isKeyPressed()
{
    return *keyFlag;
}

void DungeonKeyListener::OnPress(bool isPress)
{
    isHeld = isPress;
    // A tap that begins and ends within one frame still counts.
    isUnseen = isUnseen || isPress;
    // A release in a later frame finds isUnseen already cleared and so lowers the flag at once.
    SetFlag(isUnseen);
    if (releasedLook)
        releasedLook->SetActive(!isPress);
    if (pressedLook)
        pressedLook->SetActive(isPress);
}

void DungeonKeyListener::OnFixedUpdate()
{
    time += Time::FixedDelta;
    // A slow frame may run several fixed steps; isUnseen keeps the flag up through them until the
    // late update.
    if (time > PulseSeconds && !isUnseen)
        SetFlag(false);
}

void DungeonKeyListener::OnLateUpdate()
{
    if (std::exchange(isUnseen, false) && !isHeld)
        SetFlag(false);
}

void DungeonKeyListener::SetFlag(bool isRaised)
{
    *keyFlag = isRaised;
    time = 0;
}
