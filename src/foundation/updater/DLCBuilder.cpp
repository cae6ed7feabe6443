/*
 * Stores manifests as JSON, hashes content and judges file names for the updater. DiscardDownload
 * joins these: it checks the name, deletes the file and rewrites the local manifest so that the
 * file counts as due again.
 */
#include "foundation/updater/DLCBuilder.h"

#include "engine/data/JsonFields.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/seal/Digest.h"
#include "foundation/text/ByteOrderMark.h"

#include <algorithm>

std::filesystem::path DLCBuilder::LogPath()
{
    return Platform::Instance().dataFolder / LogName;
}

void DLCBuilder::WriteToJson(const std::filesystem::path& path, const DLCVersion& version)
{
    Files::TryWrite(path, std::string(ByteOrderMark) + WriteJson(version).Dump());
}

DLCVersion DLCBuilder::ReadFromJson(const std::filesystem::path& path)
{
    try {
        return FromJson<DLCVersion>(Json::Parse(Files::Read(path).value_or("")));
    } catch (const JsonError&) {
        return {};
    }
}

std::string DLCBuilder::GetMD5Hash(std::string_view bytes)
{
    return UpperHex(Md5(bytes));
}

bool DLCBuilder::IsSafeName(std::string_view name)
{
    // The length is given because the view would otherwise end at the NUL and hold only the
    // backslash.
    constexpr std::string_view BackslashOrNul("\\\0", 2);
    if (name.find("..") != name.npos || name.find_first_of(BackslashOrNul) != name.npos)
        return false;
    const std::vector<std::string_view> segments = Split(name, "/");
    // A leading slash shows up as an empty segment. It must be refused, since joining an absolute
    // path to the data folder would replace the folder altogether.
    if (std::ranges::any_of(segments, [](std::string_view segment) { return segment.empty() || segment == "."; }))
        return false;

    // Also as a folder, in another case, or as the file through which one of them is written.
    const std::string first = ToLower(segments.front());
    // So "LOG", "log.part" and "version/x" are all refused.
    return std::ranges::none_of(std::array{fileName, LogName, PlayerOption::FileName}, [&](std::string_view own) {
        return first == ToLower(own) || first == ToLower(own) + ".part";
    });
}

void DLCBuilder::DiscardDownload(std::string_view name)
{
    if (!IsSafeName(name))
        return;
    Files::Remove(Platform::Instance().dataFolder / name);

    DLCVersion log = ReadFromJson(LogPath());
    // An entry that has already lost its hash needs no second rewrite of the log. Without a hash
    // it can never match the remote entry, which must have one, so DLCDownloader finds the file
    // due.
    if (DLCFile* entry = log.Find(name); entry && entry->hash) {
        entry->hash.reset();
        // While the versions are the same, the updater looks at no file.
        log.SetVersion(0);
        WriteToJson(LogPath(), log);
    }
}
