#pragma once

#include <filesystem>
#include <string>

// The player's four options, held by the running application and stored in one file of its data folder.
// Changes reach the file only through Save.
class PlayerOption {
public:
    static constexpr std::string_view FileName = "PlayerOption";

    // Lang is "ko" or "en"; the others are "on" or "off".
    enum class Option { Lang, Sound, AlarmAll, AlarmGame };

    // Takes the stored options, or silently the defaults when the file is missing or damaged.
    static void Load();
    // Throws FileError when the file cannot be written; the old file stays then.
    static void Save();
    // For a screen that must go on whatever happens: a failure is logged and answered with false.
    static bool TrySave();
    static void RemoveFile();
    // Takes the defaults: the device's language, and everything on.
    static void Initialize();

    static std::string GetOption(Option key);
    static void SetOption(Option key, std::string value);
    static bool IsOff(Option key) { return GetOption(key) == "off"; }
    static bool IsKorean() { return GetOption(Option::Lang) == "ko"; }

    static bool IsExist();
    static std::filesystem::path FilePath();
};
