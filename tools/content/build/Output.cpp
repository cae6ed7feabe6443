/*
 * Gathers the made files by package and writes them all at the end. Add and AddDownload may be
 * called from several threads and refuse a second file of the same name; Write then zips the
 * packages, adds a manifest of the downloads and clears old files from the download folder. Write
 * takes no lock, so all adding must be over before it is called.
 */
#include "tools/content/build/Output.h"

#include "tools/content/build/Zip.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace content {

namespace {

File Manifest(const std::vector<File>& files)
{
    auto entries = nlohmann::ordered_json::array();
    for (const File& file : files)
        entries.push_back({{"name", file.name}, {"size", file.bytes.size()}, {"hash", Hash(file.bytes)}});

    // The updater only asks whether two versions are equal, so a hash serves. 0 would mean "nothing downloaded".
    const int version = 1 + std::stoi(Hash(entries.dump()).substr(0, 7), nullptr, 16);
    // Seven hexadecimal digits plus 1 give at most 268435456, which fits an int. The folder name
    // splits off the last two decimal digits: version 1234567 gives '12345_67', and version 5
    // gives '00_05'.
    const nlohmann::ordered_json manifest{
        {"Version", version}, {"dir", fmt::format("{:02}_{:02}", version / 100, version % 100)}, {"files", entries}};
    return {"version", manifest.dump()};
}

} // namespace

void Output::Add(const std::string& package, File file, const Location& source)
{
    if (package.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") != std::string::npos)
        throw SourceError(source, fmt::format("the package name '{}' must be lower-case letters and digits", package));
    const std::scoped_lock lock(mutex);
    Insert(packages[package], std::move(file), source);
}

void Output::AddDownload(File file, const Location& source)
{
    const std::scoped_lock lock(mutex);
    Insert(downloads, std::move(file), source);
}

// The caller must hold the mutex. Names are compared within the given map only, so two packages
// may each have a file of the same name.
void Output::Insert(Entries& entries, File file, const Location& source)
{
    // The folder is dropped, so 'a/icon.png' and 'b/icon.png' clash. The name must be taken before
    // the file is moved away below.
    const std::string name = Path(file.name).filename();
    // If the name is taken, try_emplace keeps the earlier entry, whose source the error then
    // names.
    const auto [entry, isNew] = entries.try_emplace(name, Entry{std::move(file), source});
    if (!isNew)
        throw SourceError(
            source, fmt::format("the file name '{}' is also made from {}", name, entry->second.source.ToString()));
}

std::vector<File> Output::FilesOf(const Entries& entries)
{
    std::vector<File> files;
    for (const auto& [name, entry] : entries)
        files.push_back(entry.file);
    return files;
}

void Output::Write(const Path& builtInArchive, const Path& downloadFolder) const
{
    std::vector<File> files = FilesOf(downloads);
    for (const auto& [package, entries] : packages) {
        if (package == BuiltIn)
            WriteFile(builtInArchive, Zip(FilesOf(entries)));
        else if (package == Hosted)
            WriteFile(builtInArchive.parent_path() / (Hosted + ".zip"), Zip(FilesOf(entries)));
        else
            files.push_back({"android/" + package, Zip(FilesOf(entries))});
    }
    // The manifest is made before it joins the list, so it covers every download but itself. The
    // files come from sorted maps, which keeps their order, and with it the version hash,
    // independent of the order in which threads added them.
    files.push_back(Manifest(files));

    std::set<Path> written;
    for (const File& file : files) {
        WriteFile(downloadFolder / file.name, file.bytes);
        written.insert(downloadFolder / file.name);
    }
    // Old files go only after all the new ones are written; a failed write throws before anything
    // is removed. Both sets of paths begin with downloadFolder as given, so they can be compared
    // directly.
    for (const Path& path : ListFiles(downloadFolder))
        if (!written.contains(path))
            std::filesystem::remove(path);
}

} // namespace content
