#pragma once

// What the table and text steps share: reading a source by lines, and adding the sealed result to a build.

#include "tools/content/build/Build.h"

namespace content {

// The lines of a source that are neither blank nor `#` comments, each with its number.
struct Line {
    std::string text;
    int number = 0;
};
std::vector<Line> ReadLines(const Path& source);

// Seals a table, and adds it both built in, as `Script/name.bytes`, and to download.
void AddScript(Build& build, const std::string& name, std::string_view text, const Location& source);

} // namespace content
