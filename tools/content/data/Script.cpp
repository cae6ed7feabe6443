/*
 * Splits a source into its meaningful lines and adds finished text, sealed, to the output.
 */
#include "tools/content/data/Script.h"

#include "engine/core/Strings.h"

namespace content {

std::vector<Line> ReadLines(const Path& source)
{
    const std::string text = ReplaceAll(ReadFile(source), "\r\n", "\n");
    std::vector<Line> lines;
    for (int number = 0; const std::string_view line : Split(text, "\n")) {
        // Counts skipped lines too, so that a kept line has its number in the file.
        ++number;
        if (!Trim(line).empty() && !line.starts_with('#'))
            lines.push_back({std::string(line), number});
    }
    return lines;
}

void AddScript(Build& build, const std::string& name, std::string_view text, const Location& source)
{
    // Sealed once, so both copies hold the same bytes.
    const std::string sealed = build.key.SealFile(text);
    build.output.Add(BuiltIn, {"Script/" + name + ".bytes", sealed}, source);
    build.output.AddDownload({name + ".bytes", sealed}, source);
}

} // namespace content
