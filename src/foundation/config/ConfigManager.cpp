/*
 * Answers for the game's package, device and system constants. Package and device facts are read
 * from ClientSettings and Platform at each call, while Option looks up its row by optionType and
 * falls back to a blank one. Creating the component keeps its object across scenes and sets the
 * frame rate.
 */
#include "foundation/config/ConfigManager.h"

#include "engine/Application.h"
#include "engine/core/Format.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/bases/PersistentInstance.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/resources/DataFault.h"

DEFINE_COMPONENT(ConfigManager, optionType, corvVIDInEditor, InGameLoadMode)

ConfigManager& ConfigManager::Instance()
{
    return PersistentInstance<ConfigManager>();
}

const std::string& ConfigManager::BundleID()
{
    return ClientSettings::Instance().packageId;
}

std::string ConfigManager::OSVersion()
{
    const std::string system = ReplaceAll(Platform::Instance().operatingSystem, "Android OS ", "");
    std::vector<std::string_view> pieces = Split(Split(system, "/").front(), ".");
    pieces.resize(3, "0");
    return Format("{0}.{1}.{2}", pieces[0], pieces[1], pieces[2]);
}

const std::string& ConfigManager::DeviceModel()
{
    return Platform::Instance().deviceModel;
}

const MV::Table::SysCommonTableInfo* ConfigManager::Option() const
{
    using MV::Table::SysCommonTableInfo;
    if (const SysCommonTableInfo* row = MV::Table::SysCommonTableLoader::Instance().GetInfo(optionType))
        return row;
    DataFault::Report(SysCommonTableInfo::File,
                      Format("there is no row {0}, which holds the system constants", optionType));
    // Static, so that the returned pointer stays valid after the call.
    static const PerApplication<SysCommonTableInfo> blank;
    return &*blank;
}

void ConfigManager::OnCreate()
{
    // Full screen and a screen that stays awake are the window's business, since the command line has a say in them.
    constexpr int FramesPerSecond = 45;
    GetObject().KeepAcrossScenes();
    Application::Instance().SetTargetFrameRate(FramesPerSecond);
}
