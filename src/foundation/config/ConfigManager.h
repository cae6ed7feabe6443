#pragma once

// The game's configuration: build constants, facts about the device, the SDK account of the player, and the system
// constants. There is one, which survives scene changes; making it applies the game's frame rate.

#include "engine/core/ApplicationState.h"
#include "engine/scene/Component.h"
#include "foundation/tables/PlayerTables.h"

// How the older scene driver builds its stage.
enum class InGameLoadModeType { SCENE, SCRIPT };
ENUM_NAMES(InGameLoadModeType, SCENE, SCRIPT)

class ConfigManager : public Component {
    COMPONENT(ConfigManager, Component)

public:
    // Follows the profile of a member who logs in.
    static inline const PerApplication<std::string> Country{"KR"};
    static constexpr const char* GameVersion = "1.0.5";
    static constexpr const char* BuildNumber = "1";
    // No real token is ever obtained.
    static constexpr const char* PushToken = "none";

    static ConfigManager& Instance();

    // Both are the application's package id.
    static const std::string& BundleID();
    static const std::string& AppID() { return BundleID(); }
    // Always three pieces, as the server expects them: "Android OS 9 / API-28" gives "9 .0.0".
    static std::string OSVersion();
    static const std::string& DeviceModel();

    // The system constants; never null. Without their row the content is damaged: the row is reported, and a blank one
    // stands in until the alert ends the game.
    const MV::Table::SysCommonTableInfo* Option() const;

    // The SDK account of the player who has logged in: its number, and its id or profile name.
    int CorvVid = 0;
    std::string corvID = "Guest";
    // Stands in for the account number in the editor, where there is no SDK.
    int corvVIDInEditor = 1;
    InGameLoadModeType InGameLoadMode = InGameLoadModeType::SCENE;

    void OnCreate() override;

private:
    // The key of the set of system constants in use.
    int optionType = MV::Table::SysCommonTableInfo::InUse;
};
