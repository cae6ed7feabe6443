#pragma once

// A new folder that is removed, with all that it holds, when this is destroyed.

#include <filesystem>

class TempFolder {
public:
    // Throws FileError.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
