#pragma once

// Zip archives, the form of packages, of the built-in resources and of cache entries.

#include "tools/content/build/Files.h"

#include <optional>

namespace content {

// The same files always give the same bytes. Pictures, sounds and fonts are stored as they are.
std::string Zip(const std::vector<File>& files);

// Nothing when the archive is missing or damaged.
std::optional<std::vector<File>> Unzip(const Path& archive);

} // namespace content
