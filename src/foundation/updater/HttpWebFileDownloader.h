#pragma once

// Downloads one file at a time for the content updater, and tells how far it has come. It sits in the title scene.

#include "engine/scene/Component.h"

#include <filesystem>

class HttpWebFileDownloader : public Component {
    COMPONENT(HttpWebFileDownloader, Component)

public:
    // Is told why a download failed.
    using FailureAction = Action<const std::string&>;
    // Throws std::runtime_error for a body that must not be stored.
    using BodyCheck = Action<std::string_view>;

    // Fetches the whole file, checks it, and only then replaces the one at `path`. After any failure that file is as it
    // was. `length` is the size to expect, for showing the progress.
    Routine DownloadFile(std::string uri, std::filesystem::path path, BodyCheck check, Action<> completeCallback,
                         FailureAction exceptionCallback, std::int64_t length);

    std::int64_t Length() const { return expectedLength; }
    // From 0 to 1.
    float Progress() const { return progress; }
    int BytesReceived() const { return static_cast<int>(static_cast<float>(expectedLength) * progress); }

private:
    std::int64_t expectedLength = 0;
    float progress = 0;
};
