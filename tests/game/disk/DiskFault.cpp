/*
 * Passes the wrapped write and rename on to the one DiskFault alive, or to the real function if
 * there is none. The fault counts the calls that match its kind and path, and at the chosen number
 * kills the process or fails the call with errno set. Its constructor puts it in a global pointer
 * and its destructor clears that, so two must not live at once.
 */
#include "tests/game/disk/DiskFault.h"

#include <sys/types.h>

#include <cerrno>
#include <csignal>

using enum Mishap;

namespace {

std::atomic<DiskFault*> waiting = nullptr;

int Refuse(int cause)
{
    errno = cause;
    return -1;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's --wrap dictates these names.
extern "C" {

ssize_t __real_write(int descriptor, const void* bytes, std::size_t size);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int descriptor, const void* bytes, std::size_t size)
{
    DiskFault* const fault = waiting;
    return fault ? fault->Write(descriptor, bytes, size) : __real_write(descriptor, bytes, size);
}

int __wrap_rename(const char* from, const char* to)
{
    DiskFault* const fault = waiting;
    return fault ? fault->Rename(from, to) : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

DiskFault::DiskFault(Mishap kind, int number, const std::filesystem::path& pathStart)
    : kind(kind), number(number), pathStart(weakly_canonical(pathStart))
{
    waiting = this;
}

DiskFault::~DiskFault()
{
    waiting = nullptr;
}

long DiskFault::Write(int descriptor, const void* bytes, std::size_t size)
{
    // Refuses the next write to the descriptor that was cut short, once, since the exchange clears
    // the mark. This write isn't counted.
    if (int full = descriptor; fullDescriptor.compare_exchange_strong(full, -1))
        return Refuse(ENOSPC);
    // The kind is tested first, so a fault of renames never counts a write.
    if ((kind != KillInWrite && kind != FullDisk) || !StrikesAt("/proc/self/fd/" + std::to_string(descriptor)))
        return __real_write(descriptor, bytes, size);

    // Of 100 bytes 50 are written, and FullDisk reports 50, so the refusal meets the caller's next
    // write.
    const ssize_t written = __real_write(descriptor, bytes, size / 2);
    if (kind == KillInWrite)
        std::raise(SIGKILL);
    fullDescriptor = descriptor;
    return written;
}

int DiskFault::Rename(const char* from, const char* to)
{
    if ((kind != KillBeforeRename && kind != FailedRename) || !StrikesAt(to))
        return __real_rename(from, to);
    if (kind == KillBeforeRename)
        std::raise(SIGKILL);
    return Refuse(EIO);
}

bool DiskFault::StrikesAt(const std::filesystem::path& file)
{
    std::error_code isNoFile;
    // The count goes up only for a matching path, so writes elsewhere don't shift the number.
    return weakly_canonical(file, isNoFile).string().starts_with(pathStart) && calls++ == number;
}
