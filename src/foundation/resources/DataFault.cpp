#include "foundation/resources/DataFault.h"

#include "engine/Application.h"
#include "engine/core/ApplicationState.h"
#include "engine/core/Log.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/bases/PersistentInstance.h"
#include "foundation/popups/Alerts.h"
#include "foundation/updater/DLCBuilder.h"

#include <set>
#include <string>
#include <utility>

namespace {
const PerApplication<bool> hasOccurred;
}

DEFINE_COMPONENT(DataFault)

void DataFault::Report(std::string_view path, std::string_view problem)
{
    static const PerApplication<std::set<std::pair<std::string, std::string>, std::less<>>> reported;
    if (!reported->emplace(path, problem).second)
        return;
    Log::Error("{}: {}", path, problem);
    DLCBuilder::DiscardDownload(DownloadName(path));
    *hasOccurred = true;
    PersistentInstance<DataFault>();
}

bool DataFault::HasOccurred()
{
    return *hasOccurred;
}

std::string DataFault::DownloadName(std::string_view path)
{
    return std::string(LastSegment(path)) + ".bytes";
}

void DataFault::OnLateUpdate()
{
    // A scene change takes the alert with it; it then comes back in the new scene.
    if (alert)
        return;
    // The texts may be what was damaged. With that download gone, the built-in ones serve.
    MV::Language::TextLoader::LoadCSVTable();
    alert = ShowAlert(AlertPath::CommonAlert, "ERROR_DATA_DES", "ERROR_DATA_HEADER",
                      [] { Application::Instance().Quit(); });
    if (!alert)
        SetEnabled(false);
}
