#pragma once

// Runs the programs that lie beside this one. Without a display they draw off screen.

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

std::filesystem::path ProgramFolder();

// Waits for its end, and answers whether it has succeeded. `environment` is added to this program's.
bool RunProgram(const std::string& program, std::vector<std::string> arguments,
                std::vector<std::string> environment = {});

} // namespace bench
