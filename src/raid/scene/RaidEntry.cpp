/*
 * Takes the game from a bare start to a raid that may wake. OnStart asks the server where the
 * content lies, CheckVersion compares it with what is on the device, and Enter follows either at
 * once or after Download. Each step is started by the callback of the one before it, so a failure
 * on the way leaves the cover up and the raid's parts asleep. The progress bar stands apart from
 * this chain and asks the downloader for its value every frame.
 */
#include "raid/scene/RaidEntry.h"

#include "engine/Application.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Slider.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/Alerts.h"
#include "foundation/seal/NetCrypt.h"
#include "foundation/tables/Tables.h"
#include "foundation/text/TextLoader.h"
#include "foundation/updater/DLCDownloader.h"
#include "serverlink/NetTask.h"
#include "serverlink/packets/LoginPackets.h"

namespace {

void Quit()
{
    Application::Instance().Quit();
}

void ShowDataFailure(const std::string& /*failure*/)
{
    ShowAlert(AlertPath::CommonAlert, "ERROR_DATA_DES", "ERROR_DATA_HEADER", Quit);
}

} // namespace

DEFINE_COMPONENT(RaidEntry, downloader, downProgress, raidParts)

void RaidEntry::OnCreate()
{
    PlayerOption::Load();
    NetCrypt::MakeKey();
    // Making the configuration sets the frame rate.
    ConfigManager::Instance();
}

void RaidEntry::OnStart()
{
    GetCdnInfoReqPacket packet;
    packet.requestData.gameVersion = ConfigManager::GameVersion;
    NetTask<GetCdnInfoReqPacket, GetCdnInfoResPacket>().Request(
        packet, Bind([this](const GetCdnInfoResPacket& answer) {
            // The path operator adds a slash only where the url does not end in one, so "base" and
            // "base/" with the version "7" both give "base/7".
            CheckVersion(std::filesystem::path(answer.returnData.url) / answer.returnData.version);
        }));
}

void RaidEntry::OnUpdate()
{
    downProgress->SetValue(downloader->FileProgress());
}

void RaidEntry::CheckVersion(std::string contentUrl)
{
    const auto onChecked = Bind([this] { downloader->IsSameVersion() ? Enter() : Download(); });
    StartRoutine(downloader->GetDLCVersion(onChecked, ShowDataFailure, std::move(contentUrl)));
}

void RaidEntry::Download()
{
    downloader->DLCFileCount();
    // The panel shows only after a failure, to offer another try.
    downloader->UpdateConfirm->SetInfo(static_cast<float>(downloader->AllFileSize()),
                                       downloader->Bind(&DLCDownloader::Retry), Quit);
    downProgress->SetActive(true);
    StartRoutine(downloader->DLCDownload(Bind(&RaidEntry::Enter)));
}

void RaidEntry::Enter()
{
    MV::Language::TextLoader::LoadCSVTable();
    // Without its tables the raid must not start, since GatherParty reads the heroes from them;
    // the cover then stays where it is.
    if (!MV::Table::LoadGameTables())
        return;
    for (const Ref<Object>& part : raidParts)
        part->SetActive(true);
    // The cover goes last, when every part has been woken, and its own OnUpdate has no more work
    // to do.
    SetActive(false);
}
