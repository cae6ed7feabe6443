// The part of MVResource that finds and opens the sealed tables, texts and stages.

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/resources/DataFault.h"
#include "foundation/resources/MVResource.h"
#include "foundation/seal/NetCrypt.h"
#include "foundation/text/ByteOrderMark.h"

namespace {

std::optional<std::string> ReadDownload(std::string_view path)
{
    return Files::Read(Platform::Instance().dataFolder / DataFault::DownloadName(path));
}

std::optional<std::string> Open(std::string_view path, const std::optional<std::string>& sealed)
{
    // A scene that was started directly has not been through the title, which makes the key.
    if (!NetCrypt::HasKey())
        NetCrypt::MakeKey();
    try {
        if (const auto plain = sealed ? NetCrypt::DecryptRC4WithSha1(*sealed) : std::nullopt)
            return std::string(WithoutByteOrderMark(*plain));
        DataFault::Report(path, sealed ? "the file fails its integrity check" : "the file is missing");
    } catch (const SealError& error) {
        DataFault::Report(path, error.what());
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> MVResource::LoadTable(std::string_view fileName)
{
    const std::optional<std::string> download = ReadDownload(fileName);
    return Open(fileName, download ? download : Assets::Instance().ReadBuiltIn(std::string(fileName) + ".bytes"));
}

std::optional<std::string> MVResource::LoadStage(std::string_view dungeonMap)
{
    return Open(dungeonMap, ReadDownload(dungeonMap));
}
