#pragma once

// Makes `text` one segment of an address: a space becomes a plus sign, and reserved characters (the slash among them),
// control characters and bytes beyond ASCII become a percent sign and two lower-case hexadecimal digits.

#include <string>
#include <string_view>

std::string EscapeUrl(std::string_view text);
