#pragma once

// The content updater: compares the content server's manifest with the local one and fetches what is new or changed,
// recording each file as it completes so that an interrupted update resumes. It sits in the title scene, whose flow
// runs its routines: GetDLCVersion, then, unless IsSameVersion, DLCFileCount and DLCDownload.

#include "foundation/updater/DLCVersion.h"
#include "foundation/updater/HttpWebFileDownloader.h"
#include "foundation/updater/UpdatePopUpView.h"

class DLCDownloader : public Component {
    COMPONENT(DLCDownloader, Component)

public:
    // Fetches the remote manifest from below the content address, and reads the local one. A manifest that does not
    // parse, that names a file which is not the content's to write, or that lists a file without its hash, is a
    // failure.
    Routine GetDLCVersion(Action<> completeCallback, HttpWebFileDownloader::FailureAction exceptionCallback,
                          std::string tempUrl);
    bool IsSameVersion() const { return versionNew.Equals(versionOld); }

    // Adds the files to fetch to FileCount and AllFileSize.
    void DLCFileCount();

    // An empty action keeps the one of the step before. A failed file ends the pass and shows the panel again.
    Routine DLCDownload(Action<> onCompleteCallback);
    void Retry();

    // The number of the file being downloaded, from 1.
    int FileReceived() const { return fileReceived; }
    int FileCount() const { return fileCount; }
    float FileProgress() const { return fileProgress; }
    std::int64_t AllFileSize() const { return allFileSize; }

    Ref<HttpWebFileDownloader> fileDownloader;
    Ref<UpdatePopUpView> UpdateConfirm;

private:
    bool NeedsDownload(const DLCFile& remote);
    Routine Fetch(DLCFile remote);
    void OnExceptionDownload(const std::string& failure);
    void WriteLog() const;

    std::string url;
    Action<> OnCompleteCallback;
    DLCVersion versionNew;
    DLCVersion versionOld;
    bool isException = false;
    int fileReceived = 1;
    int fileCount = 0;
    float fileProgress = 0;
    std::int64_t allFileSize = 0;
};
