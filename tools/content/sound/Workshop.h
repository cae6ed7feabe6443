#pragma once

// A scratch folder in which outside programs work on one source file. It goes, with all it holds, when this does.

#include "engine/platform/TempFolder.h"
#include "tools/content/build/Files.h"
#include "tools/content/build/SourceError.h"

namespace content {

class Workshop {
public:
    explicit Workshop(Location source) : source(std::move(source)) {}

    std::string FileName(std::string_view name) const { return folder.Path() / name; }

    // Runs a program, without a shell, and gives what it printed. Throws a SourceError when it fails.
    std::string Run(std::vector<std::string> arguments, int line = 0) const;

private:
    Location source;
    TempFolder folder;
};

} // namespace content
