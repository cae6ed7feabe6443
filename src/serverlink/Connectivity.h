#pragma once

// What a screen asks before it turns to the platform's services: whether this is a phone, where they exist, and whether
// the platform's hub can be reached.

#include "engine/scene/Routine.h"

bool IsPhone();

// Fetches the hub's connectivity page: `bool isConnected = false; co_await CheckConnection(&isConnected);`.
Routine CheckConnection(bool* isConnected);
