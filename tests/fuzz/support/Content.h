#pragma once

// The built content, which the seeds are made from.

#include "foundation/seal/SealKey.h"

#include <filesystem>
#include <vector>

namespace fuzz {

const SealKey& Key();
std::filesystem::path ContentFolder();

// The opened text of a sealed file, such as "tb_ban".
std::string Opened(std::string_view name);
// The sealed files whose names start so, in order.
std::vector<std::string> SealedNames(std::string_view prefix);
// A short seed runs faster, and more of its changes matter.
std::string FirstLines(std::string_view text, std::size_t count);

} // namespace fuzz
