#pragma once

// Reads and writes content manifests, and knows which names in the data folder are not the content's to use.

#include "foundation/updater/DLCVersion.h"

#include <filesystem>

class DLCBuilder {
public:
    // The names of the remote and the local manifest.
    static constexpr std::string_view fileName = "version";
    static constexpr std::string_view LogName = "log";

    // Where the running application keeps its local manifest.
    static std::filesystem::path LogPath();

    // A failure is only logged: the next update works out what is due from what is on disk.
    static void WriteToJson(const std::filesystem::path& path, const DLCVersion& version);
    // The empty manifest when the file is missing or damaged.
    static DLCVersion ReadFromJson(const std::filesystem::path& path);

    // The form of a manifest entry's hash.
    static std::string GetMD5Hash(std::string_view bytes);

    // Whether a name from outside stays within the data folder and clear of the manifests and the options.
    static bool IsSafeName(std::string_view name);

    // Deletes a downloaded file that has proved unusable, and has the next start fetch it again.
    static void DiscardDownload(std::string_view name);
};
