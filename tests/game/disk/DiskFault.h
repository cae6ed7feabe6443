#pragma once

// Lets one write to a folder go wrong, underneath Files: game-tests is linked so that the project's calls of write and
// rename come here first. A test holds one for as long as the fault is to wait.

#include "engine/data/Fields.h"

#include <atomic>
#include <filesystem>
#include <string>

enum class Mishap {
    KillInWrite,      // half of the bytes are written
    KillBeforeRename, // all of them are, but beside the file
    FullDisk,         // half of the bytes are written, and the rest is refused
    FailedRename,
};
ENUM_NAMES(Mishap, KillInWrite, KillBeforeRename, FullDisk, FailedRename)

class DiskFault {
public:
    // Strikes at the call of that number, from 0, among those of its kind whose file's path starts so.
    DiskFault(Mishap kind, int number, const std::filesystem::path& pathStart);
    ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    static bool Kills(Mishap kind) { return kind == Mishap::KillInWrite || kind == Mishap::KillBeforeRename; }
    bool HasStruck() const { return calls > number; }
    int Calls() const { return calls; }

    long Write(int descriptor, const void* bytes, std::size_t size);
    int Rename(const char* from, const char* to);

private:
    bool StrikesAt(const std::filesystem::path& file);

    Mishap kind;
    int number;
    std::string pathStart;
    std::atomic<int> calls = 0; // the server writes from a thread of its own
    std::atomic<int> fullDescriptor = -1;
};
