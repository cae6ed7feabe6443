#pragma once

// The seam between the game and the machine. Whoever launches an Application fills it in: the game with the system's
// clock and a sound device, the pilot and the tests with their own.

#include "engine/platform/Clock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Native code outside the game. It answers a call at once, and may answer more later through Application::PostMessage.
class NativePlugin {
public:
    virtual ~NativePlugin() = default;
    virtual std::string Call(const std::string& message) = 0;
};

enum class PlatformKind { Android, IPhone, Desktop, Editor };

struct Platform {
    // The running application's.
    static Platform& Instance();

    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<NativePlugin> plugin;
    std::uint64_t seed = 0;

    // The application's own writable folder.
    std::filesystem::path dataFolder;
    // The packages of built-in resources, searched in this order.
    std::vector<std::filesystem::path> builtInPackages;
    // Certificates to trust besides the system's; empty for none.
    std::filesystem::path caFile;
    // Whether to open the sound device. Without one, sounds still take their time.
    bool audible = false;

    PlatformKind kind = PlatformKind::Android;
    // "ko" or "en".
    std::string systemLanguage = "en";
    std::string operatingSystem = "Linux";
    std::string deviceModel = "PC";
};
