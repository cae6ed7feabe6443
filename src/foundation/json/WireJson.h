#pragma once

#include "engine/data/Json.h"

#include <string>

// JSON as the game server expects it, to the byte: no spaces, plain ASCII with "<" escaped too, and an integer of more
// than 15 significant digits in quotes, since a reader that takes numbers as doubles would round it.
std::string WireJson(const Json& json);
