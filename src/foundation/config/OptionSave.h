#pragma once

#include <optional>
#include <string>
#include <string_view>

// The player's stored options, and their file format: one object in the MS-NRBF serialisation format.
// A null member of the file is an absent value here.
struct OptionSave {
    std::optional<std::string> Lang;
    std::optional<std::string> Sound;
    std::optional<std::string> AlarmAll;
    std::optional<std::string> AlarmGame;

    std::string Encode() const;
    // Nothing unless the bytes are exactly this one record. No other type is ever built from a file.
    static std::optional<OptionSave> Decode(std::string_view bytes);

    bool operator==(const OptionSave&) const = default;
};
