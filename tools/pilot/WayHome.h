#pragma once

// The way back to the town from wherever the game is, as a player finds it who has no back key.

#include "tools/pilot/Pilot.h"

namespace pilot {

// Closes popups, gives up a run, and at the title downloads, signs in as a guest and takes a name, until the hub has
// nothing over it. Throws a Failure that names the screen which it cannot leave.
void FindWayHome(Pilot& pilot);

} // namespace pilot
