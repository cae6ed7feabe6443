#pragma once

// The device's date, and the one-line JSON files that the game keeps beside its data folder.

#include "engine/data/JsonFields.h"

#include <filesystem>

class UtilManager {
public:
    static UtilManager& Instance();

    // Whole seconds since 1970, UTC.
    static int GetCurrentTime();

    // Replaces the file with a byte order mark, the value's JSON and a line break. A failure is logged.
    template <class T>
    void CreateJsonFile(std::string_view fileName, const T& value) const
    {
        WriteJsonFile(fileName, ToJson(value));
    }

    // The file's first line, or nothing when it is empty. A missing file is created.
    std::optional<std::string> LoadJsonFile(std::string_view fileName) const;

    std::filesystem::path pathForDocumentsFile(std::string_view fileName) const;

private:
    void WriteJsonFile(std::string_view fileName, const Json& json) const;
};
