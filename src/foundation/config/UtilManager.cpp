/*
 * Reads the clock, and writes and reads small text files in a folder that depends on the platform.
 * Both directions go through pathForDocumentsFile, so a name written by one is found by the other.
 * Writing puts a byte order mark first, which loading takes off again.
 */
#include "foundation/config/UtilManager.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/json/WireJson.h"
#include "foundation/text/ByteOrderMark.h"

UtilManager& UtilManager::Instance()
{
    return ApplicationState::Get<UtilManager>();
}

int UtilManager::GetCurrentTime()
{
    return static_cast<int>(Time::Unix());
}

void UtilManager::WriteJsonFile(std::string_view fileName, const Json& json) const
{
    const Files::Path file = pathForDocumentsFile(fileName);
    // The error code keeps create_directories from throwing; if the folder is missing, the write
    // after it fails and is logged.
    std::error_code loggedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), loggedByTheWrite);
    Files::TryWrite(file, std::string(ByteOrderMark) + WireJson(json) + "\n");
}

std::optional<std::string> UtilManager::LoadJsonFile(std::string_view fileName) const
{
    const Files::Path file = pathForDocumentsFile(fileName);
    if (!Files::Exists(file))
        Files::TryWrite(file, "");
    const std::string bytes = Files::Read(file).value_or("");
    // The text is a view into bytes, so the result is copied into a string of its own before bytes
    // goes.
    const std::string_view text = WithoutByteOrderMark(bytes);
    if (text.empty())
        return std::nullopt;
    return std::string(Split(text, "\r\n").front());
}

// With the data folder "/a/files", the name "x" becomes "/a/Documents/x" on an iPhone and "/a/x"
// elsewhere.
std::filesystem::path UtilManager::pathForDocumentsFile(std::string_view fileName) const
{
    const Platform& platform = Platform::Instance();
    const Files::Path container = platform.dataFolder.parent_path();
    return platform.kind == PlatformKind::IPhone ? container / "Documents" / fileName : container / fileName;
}
