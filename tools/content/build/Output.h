#pragma once

// Everything that one build has made, kept in memory until the whole build has succeeded. Any thread may add to it.

#include "tools/content/build/Files.h"
#include "tools/content/build/SourceError.h"

#include <map>
#include <mutex>

namespace content {

// The package name that stands for the built-in resources.
inline const std::string BuiltIn;
// The package of pictures that the stand-in server hosts. It is put beside the built-in archive, and never downloaded.
inline const std::string Hosted = "hosted";

class Output {
public:
    // Adds a file to a package or to BuiltIn. Two files of one name are refused even in different folders, since
    // the game keeps loaded resources by file name alone.
    void Add(const std::string& package, File file, const Location& source);

    // Adds a file that is downloaded by itself.
    void AddDownload(File file, const Location& source);

    // Writes the built-in archive, and the downloads with their manifest; whatever else is in their folder goes.
    void Write(const Path& builtInArchive, const Path& downloadFolder) const;

private:
    struct Entry {
        File file;
        Location source;
    };
    using Entries = std::map<std::string, Entry>;

    void Insert(Entries& entries, File file, const Location& source);
    static std::vector<File> FilesOf(const Entries& entries);

    std::mutex mutex;
    std::map<std::string, Entries> packages{{BuiltIn, {}}};
    Entries downloads;
};

} // namespace content
