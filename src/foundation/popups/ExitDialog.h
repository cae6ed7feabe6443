#pragma once

// Asks whether the player wants to leave the game, in the platform's own dialog or, where that cannot be shown, in an
// alert. The title and the town both leave this way.

#include "engine/core/Action.h"

// `onExit` runs only if the player agrees.
void ShowExitDialog(Action<> onExit);
