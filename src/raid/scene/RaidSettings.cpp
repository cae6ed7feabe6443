#include "raid/scene/RaidSettings.h"

bool GauageSystem::Pay(int cost)
{
    if (m_FeverGuageValue < cost)
        return false;
    m_FeverGuageValue -= cost;
    return true;
}

void GauageSystem::StartHold()
{
    m_HoldCountSec = 0;
    // A whole second, so that the first payment is due as soon as the hold time has passed.
    m_RunngngCountSec = 1;
}

void GauageSystem::Hold(float seconds)
{
    if (m_HoldCountSec < m_TouchHoldSec) {
        m_HoldCountSec += seconds;
        return;
    }
    m_RunngngCountSec += seconds;
    if (m_RunngngCountSec >= 1) {
        m_RunngngCountSec = 0;
        Amount();
    }
}
