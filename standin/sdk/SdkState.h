#pragma once

#include "engine/core/Action.h"
#include "engine/core/Strings.h"
#include "standin/sdk/SdkCall.h"
#include "standin/server/hub/HubProtocol.h"

#include <filesystem>

namespace standin {

// What the plug-in keeps on the device. It holds secrets, so only the user can read its file.
struct SdkDevice {
    std::string key;
    std::optional<HubAccount> account;
    bool agreesToNotices = true;
    bool agreesToNightNotices = false;
    FIELDS(key, account, agreesToNotices, agreesToNightNotices)
};

// All that the plug-in's calls share, and their way to the hub. The Sdk owns it.
class SdkState {
public:
    explicit SdkState(const std::filesystem::path& folder);

    // False, with the cause in the log, when the file cannot be written.
    [[nodiscard]] bool Save() const;

    // The answer is nothing when the hub cannot be reached or understood. The request carries the device's key, its
    // account and the game's language.
    void AskHub(std::string_view route, std::string subject, Action<const std::optional<Json>&> onAnswer);
    // The same on behalf of a call, which is failed with the fitting code unless the hub did what was asked or has an
    // order pending.
    void AskHubFor(const SdkCall& call, std::string_view route, std::string subject,
                   const Action<const HubAnswer&>& onAnswer);

    SdkDevice device;
    Json configuration;             // by the name that follows "set" in its setter's
    StringMap<HubProduct> products; // that a shop has listed, by their id
    // Alive for as long as a login is under way: its callbacks hold it.
    std::weak_ptr<const SdkCall> login;

private:
    std::filesystem::path file;
};

} // namespace standin
