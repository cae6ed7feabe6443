/*
 * Brings the data folder in line with a remote manifest. GetDLCVersion comes first: it fetches and
 * checks that manifest and reads the local log. DLCFileCount then adds up what is due, and
 * DLCDownload fetches it file by file. versionNew holds what is wanted and versionOld what has
 * been stored; the log is rewritten from versionOld at each step, so a later pass can go on where
 * this one stopped. A failed file ends the pass and activates UpdateConfirm, and Retry starts the
 * pass again.
 */
#include "foundation/updater/DLCDownloader.h"

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/resources/MVResource.h"
#include "foundation/updater/DLCBuilder.h"

namespace {

Files::Path LocalPath(std::string_view name)
{
    return Platform::Instance().dataFolder / name;
}

std::string Address(std::string_view base, std::string_view name)
{
    // Spaces are the only characters escaped: "a b" becomes "a%20b".
    return std::string(base) + "/" + ReplaceAll(name, " ", "%20");
}

DLCVersion ParseRemoteManifest(std::string_view body)
{
    DLCVersion manifest;
    ReadJson(Json::Parse(body), manifest);
    for (const DLCFile& file : manifest.files) {
        if (!DLCBuilder::IsSafeName(file.name))
            throw std::runtime_error("the manifest may not name the file " + file.name);
        // No download of such a file could ever be taken for the one listed, so the player would retry for good.
        if (!file.hash)
            throw std::runtime_error("the manifest lists no hash for " + file.name);
    }
    return manifest;
}

} // namespace

DEFINE_COMPONENT(DLCDownloader, fileDownloader, UpdateConfirm)

Routine DLCDownloader::GetDLCVersion(Action<> completeCallback, HttpWebFileDownloader::FailureAction exceptionCallback,
                                     std::string tempUrl)
{
    fileReceived = 1;
    OnCompleteCallback = std::move(completeCallback);
    url = std::move(tempUrl);

    // ParseRemoteManifest throws on a bad manifest before the assignment happens, so versionNew
    // never holds a refused one.
    const auto check = [this](std::string_view body) { versionNew = ParseRemoteManifest(body); };
    const auto onFetched = [this] {
        versionOld = DLCBuilder::ReadFromJson(DLCBuilder::LogPath());
        std::error_code reportedByTheFirstPackage;
        // The error_code form keeps a failure from throwing here, and a folder that already exists
        // is no error.
        std::filesystem::create_directory(LocalPath(MVResource::PackageFolder), reportedByTheFirstPackage);
        OnCompleteCallback();
    };
    Routine download = fileDownloader->DownloadFile(Address(url, DLCBuilder::fileName), LocalPath(DLCBuilder::fileName),
                                                    check, onFetched, exceptionCallback, 0);
    co_await std::move(download);
}

void DLCDownloader::DLCFileCount()
{
    for (const DLCFile& remote : versionNew.files) {
        // The same test as in DLCDownload, so the totals cover the files that the pass will fetch.
        if (NeedsDownload(remote)) {
            ++fileCount;
            allFileSize += remote.size;
        }
    }
}

Routine DLCDownloader::DLCDownload(Action<> onCompleteCallback)
{
    // Retry passes an empty action, which leaves the callback of the earlier call in place.
    if (onCompleteCallback)
        OnCompleteCallback = std::move(onCompleteCallback);

    for (std::size_t i = 0; i < versionNew.files.size(); ++i) {
        // After a retry, the files that were already stored fail this test, so only the rest are
        // fetched.
        if (!NeedsDownload(versionNew.files[i]))
            continue;
        Routine fetch = Fetch(versionNew.files[i]);
        co_await std::move(fetch);
        if (isException)
            co_return;
    }

    // Reached only when no fetch has failed. A pass that ends early keeps the old version in the
    // log, which therefore never claims the new one for a partial set of files.
    versionOld.SetVersion(versionNew.Version());
    versionOld.dir = versionNew.dir;
    WriteLog();
    OnCompleteCallback();
}

void DLCDownloader::Retry()
{
    StartRoutine(DLCDownload({}));
}

bool DLCDownloader::NeedsDownload(const DLCFile& remote)
{
    if (remote.name.starts_with("ios/"))
        return false;
    const DLCFile* local = versionOld.Find(remote.name);
    // The log alone is not enough: a file whose size on disk has changed since is fetched again.
    // An entry without a hash is due as well, because ParseRemoteManifest lets no remote file
    // through without one.
    return !local || local->size != remote.size || local->hash != remote.hash ||
           Files::Size(LocalPath(remote.name)) != static_cast<std::uintmax_t>(remote.size);
}

// The entry is taken by value because the routine outlives the call: both callbacks refer to this
// copy while the download is awaited.
Routine DLCDownloader::Fetch(DLCFile remote)
{
    isException = false;
    // The entry has no hash until the file is whole, so a pass that is cut short is never taken for complete.
    DLCFile* known = versionOld.Find(remote.name);
    (known ? *known : versionOld.files.emplace_back()) = {remote.name, remote.size, std::nullopt};
    WriteLog();

    const auto check = [&remote](std::string_view body) {
        // The size is compared first, so a body of the wrong length is refused without being
        // hashed.
        if (std::ssize(body) != remote.size || DLCBuilder::GetMD5Hash(body) != remote.hash)
            throw std::runtime_error("the file is not the one that the manifest lists");
    };
    const auto onStored = [this, &remote] {
        ++fileReceived;
        fileProgress = static_cast<float>(fileReceived) / static_cast<float>(std::max(fileCount, 1));
        // The entry was put into versionOld before the download began, so Find has it. Writing the
        // hash only now is what marks the file as complete.
        versionOld.Find(remote.name)->hash = remote.hash;
        WriteLog();
    };
    Routine download = fileDownloader->DownloadFile(Address(url, remote.name), LocalPath(remote.name), check, onStored,
                                                    Bind(&DLCDownloader::OnExceptionDownload), remote.size);
    co_await std::move(download);
}

void DLCDownloader::OnExceptionDownload(const std::string& /*failure*/)
{
    // DLCDownload looks at this flag once Fetch has ended and stops there. The next Fetch clears
    // it.
    isException = true;
    UpdateConfirm->SetActive(true);
    UpdateConfirm->SetRetry();
}

void DLCDownloader::WriteLog() const
{
    DLCBuilder::WriteToJson(DLCBuilder::LogPath(), versionOld);
}
