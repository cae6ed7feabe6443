#include "engine/platform/TempFolder.h"

#include "engine/platform/Files.h"

#include <cstdlib>

TempFolder::TempFolder()
{
    // With a space and Hangul, so that every test shows that paths may hold them.
    std::string pattern = std::filesystem::temp_directory_path() / "trundle 시험-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw FileError("cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
