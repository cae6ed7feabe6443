#pragma once

// A content manifest: a version and the files that make it up. The content server's is "version"; the device's record
// of what it has downloaded is "log". Plain values, which need no running application.

#include "engine/data/Fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Json;

struct DLCFile {
    // Relative to the content address and to the data folder alike.
    std::string name;
    std::int64_t size = 0;
    // The MD5 digest in upper-case hexadecimal; absent in the local manifest until the download is complete.
    std::optional<std::string> hash;
    FIELDS(name, size, hash)
};

class DLCVersion {
public:
    int Version() const { return version; }
    // Also sets dir: "01_05" for 105.
    void SetVersion(int number);

    // Whether both are the same version, whatever files they list.
    bool Equals(const DLCVersion& other) const { return version == other.version && dir == other.dir; }

    // The first entry of that name, or null.
    DLCFile* Find(std::string_view name);

    std::string dir = "00_00";
    std::vector<DLCFile> files;

private:
    int version = 0;
};

// Throws JsonError for anything that has no "Version" or no "files", and for a size below 0 or of 4 GiB or more.
void ReadJson(const Json& json, DLCVersion& manifest);
Json WriteJson(const DLCVersion& manifest);
