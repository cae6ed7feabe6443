#pragma once

// What is wrong with the content: a missing sprite, clip, sound, template or glyph, a label that does not fit. Each is
// logged once and kept, and the game goes on without it. Tests want the list empty.

#include <string>
#include <string_view>
#include <vector>

class ContentFaults {
public:
    // Report("missing sprite", "icon_gold") keeps "missing sprite: icon_gold".
    static void Report(std::string_view what, std::string_view name);
    static const std::vector<std::string>& List();
    static void Clear();
};
