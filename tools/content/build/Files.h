#pragma once

// The tool's dealings with the disk. A failure is thrown as a SourceError that names the file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using Path = std::filesystem::path;

// A file that the tool has made and not yet written.
struct File {
    std::string name;
    std::string bytes;
};

std::string ReadFile(const Path& path);

// Replaces the file in one step, making its folder if need be. A file that already holds these bytes is left alone.
void WriteFile(const Path& path, std::string_view bytes);

// The files under `folder`, at any depth, whose names end in `suffix`, sorted. A missing folder holds none.
std::vector<Path> ListFiles(const Path& folder, std::string_view suffix = "");

// The MD5 digest, as 32 upper-case hexadecimal digits.
std::string Hash(std::string_view bytes);

} // namespace content
