/*
 * Reads, writes, lists and hashes files for the tool. A file is written as a draft beside its
 * target and then renamed over it, so that a reader finds either the old bytes or the new ones,
 * never a part.
 */
#include "tools/content/build/Files.h"

#include "engine/platform/Files.h"
#include "foundation/seal/Digest.h"
#include "tools/content/build/SourceError.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const Path& path)
{
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes)
        throw SourceError({path}, "cannot be read");
    return std::move(*bytes);
}

void WriteFile(const Path& path, std::string_view bytes)
{
    std::error_code error;
    // The size is compared first, so the old file is read only if it could be equal. Leaving it
    // alone also keeps its time of change.
    if (Files::Size(path) == bytes.size() && ReadFile(path) == bytes)
        return;

    // Unlike the game's files, a cache entry may be written by several builds at once, so each writer needs a draft of
    // its own.
    const Path draft = fmt::format("{}.{}.draft", path.string(), gettid());
    // The error is not looked at here: without a folder the draft cannot be opened, and the
    // stream's state shows that below.
    fs::create_directories(path.parent_path(), error);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk shows in the stream's state before
    // the rename.
    stream.close();
    if (stream)
        fs::rename(draft, path, error);
    if (!stream || error) {
        // From here on the value of `error` no longer matters; it only keeps a failed removal from
        // throwing in place of the SourceError.
        fs::remove(draft, error);
        throw SourceError({path}, "cannot be written");
    }
}

std::vector<Path> ListFiles(const Path& folder, std::string_view suffix)
{
    std::vector<Path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.'))
            files.push_back(entry.path());
    }
    // A directory is listed in no particular order, so sorting is what makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

std::string Hash(std::string_view bytes)
{
    return UpperHex(Md5(bytes));
}

} // namespace content
