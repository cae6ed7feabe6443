/*
 * Reads and replaces whole files through POSIX calls, and finds the program's folders. Writing
 * goes to a neighbouring ".part" file that takes the real name only once its bytes are on disk.
 * Reading reports failure as an empty optional, while Write and MakeFolder throw a FileError.
 */
#include "engine/platform/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace {

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from leaking into programs that this process starts.
    Descriptor(const Files::Path& file, int flags, mode_t mode = 0)
        : number(open(file.c_str(), flags | O_CLOEXEC, mode))
    {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    const int number;
};

// A write may take only part of the bytes: after 4 of 10, the loop goes on with the other 6. One
// interrupted by a signal is retried. On failure errno still holds the cause for the caller.
bool WriteAll(const Descriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return fsync(file.number) == 0;
}

[[noreturn]] void Fail(const Files::Path& path, int cause)
{
    throw FileError(fmt::format("cannot write {}: {}", path.string(), std::generic_category().message(cause)));
}

} // namespace

std::optional<std::string> Files::Read(const Path& file)
{
    const Descriptor source(file, O_RDONLY);
    if (source.number < 0)
        return std::nullopt;

    std::string bytes;
    // Only a hint: the loop reads until the end, whatever size was reported.
    bytes.reserve(Size(file).value_or(0));
    std::array<char, 65536> chunk;
    for (;;) {
        const ssize_t count = read(source.number, chunk.data(), chunk.size());
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
}

void Files::Write(const Path& file, std::string_view bytes, Access access)
{
    // The same folder means the same file system, which rename needs to replace the file in one
    // step.
    const Path beside = Path(file) += ".part";
    // What an earlier kill left there might be readable by others.
    Remove(beside);
    // The mode applies only when a file is created, so O_EXCL insists on a new one.
    const Descriptor target(beside, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0666);
    if (target.number < 0 || !WriteAll(target, bytes) || rename(beside.c_str(), file.c_str()) != 0) {
        // Saved first, since the unlink in Remove may overwrite errno.
        const int cause = errno;
        Remove(beside);
        Fail(file, cause);
    }
}

bool Files::TryWrite(const Path& file, std::string_view bytes, Access access)
{
    try {
        Write(file, bytes, access);
        return true;
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

void Files::MakeFolder(const Path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Fail(folder, error.value());
    // create_directories also succeeds for a folder that already exists, so write permission is
    // checked separately.
    if (access(folder.c_str(), W_OK) != 0)
        Fail(folder, errno);
}

void Files::Remove(const Path& file)
{
    unlink(file.c_str());
}

bool Files::Exists(const Path& file)
{
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::optional<std::uintmax_t> Files::Size(const Path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? std::nullopt : std::optional(size);
}

Files::Path Files::ResourceFolder()
{
    // For /opt/game/bin/game this gives /opt/game/share/trundle. It throws if the link cannot be
    // read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "trundle";
}

Files::Path Files::DefaultDataFolder()
{
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && Path(dataHome).is_absolute())
        return Path(dataHome) / "trundle";
    const char* home = std::getenv("HOME");
    // Without HOME, the path is relative to the working directory.
    return Path(home ? home : ".") / ".local/share/trundle";
}
