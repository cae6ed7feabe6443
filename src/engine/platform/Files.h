#pragma once

// Whole files, from any thread. Bytes are held in a std::string.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Its message names the file and the cause.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Files {

using Path = std::filesystem::path;

enum class Access { Everyone, OwnerOnly };

std::optional<std::string> Read(const Path& file);
// Writes beside the file, flushes and renames, so that a kill or a full disk leaves the old file or the new one. The
// folder must exist. Throws FileError.
void Write(const Path& file, std::string_view bytes, Access access = Access::Everyone);
// The same for a file that the game can do without: a failure is logged and answered with false.
bool TryWrite(const Path& file, std::string_view bytes, Access access = Access::Everyone);
// With the folders above it. Throws FileError, also when the folder exists but cannot be written to.
void MakeFolder(const Path& folder);
// A failure is ignored.
void Remove(const Path& file);
bool Exists(const Path& file);
std::optional<std::uintmax_t> Size(const Path& file);

// Where this program's resources are: ../share/trundle from its own folder.
Path ResourceFolder();
// Where the user's data is when no folder is named: trundle in the XDG data folder.
Path DefaultDataFolder();

} // namespace Files
