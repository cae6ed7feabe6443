/*
 * Packs named files into a zip archive held in memory, and reads an archive on disk back into such
 * a list. Zip adds the files in the order given and can take the bytes only after zip_close, which
 * is when libzip writes the archive into the memory buffer. Unzip gives either every entry or
 * nothing.
 */
#include "tools/content/build/Zip.h"

#include "tools/content/build/Owned.h"

#include <zip.h>

#include <stdexcept>

namespace content {

namespace {

// The year counts from 1980, so 40 is 2020. Without a date set, libzip would stamp entries with
// the time of packing.
constexpr zip_uint16_t FixedDate = (40 << 9) | (1 << 5) | 1; // 2020-01-01, as MS-DOS writes it
constexpr int DeflateLevel = 3;
constexpr char EmptyArchive[22] = "PK\x05\x06"; // libzip writes nothing at all for no files

bool IsWorthDeflating(std::string_view name)
{
    return !(name.ends_with(".png") || name.ends_with(".ogg") || name.ends_with(".ttf") || name.ends_with(".bytes"));
}

void Add(zip_t* archive, const File& file)
{
    // The last 0 leaves the bytes with the caller. libzip reads them in zip_close, so the files
    // must live until then.
    zip_source_t* source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Only a zip_file_add that succeeds takes the source over.
        zip_source_free(source);
        throw std::runtime_error("cannot pack " + file.name + ": " + zip_strerror(archive));
    }
    zip_file_set_dostime(archive, index, 0, FixedDate, 0);
    zip_set_file_compression(archive, index, IsWorthDeflating(file.name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE, DeflateLevel);
}

} // namespace

std::string Zip(const std::vector<File>& files)
{
    if (files.empty())
        return {EmptyArchive, sizeof EmptyArchive};

    const Owned<zip_source_t, zip_source_free> buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Owned<zip_t, zip_discard> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    zip_source_keep(buffer.get()); // the archive has taken one reference
    for (const File& file : files)
        Add(archive.get(), file);
    if (zip_close(archive.get()) != 0)
        throw std::runtime_error(std::string("cannot pack an archive: ") + zip_strerror(archive.get()));
    // A zip_close that succeeds has freed the archive, so zip_discard must not run on it again.
    // After one that fails, it still must.
    static_cast<void>(archive.release());

    zip_stat_t status;
    zip_source_stat(buffer.get(), &status);
    std::string bytes(status.size, '\0');
    zip_source_open(buffer.get());
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

std::optional<std::vector<File>> Unzip(const Path& path)
{
    const Owned<zip_t, zip_discard> archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    if (!archive)
        return std::nullopt;

    std::vector<File> files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t status;
        const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(archive.get(), index, 0));
        if (!entry || zip_stat_index(archive.get(), index, 0, &status) != 0)
            return std::nullopt;
        // The checksum is compared only by a read that finds the end.
        std::string bytes(status.size, '\0');
        // Reading one byte more gives 0 at the end of an entry, and -1 when the checksum differs.
        char beyond = 0;
        if (zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
            zip_fread(entry.get(), &beyond, 1) != 0)
            return std::nullopt;
        files.push_back({status.name, std::move(bytes)});
    }
    return files;
}

} // namespace content
