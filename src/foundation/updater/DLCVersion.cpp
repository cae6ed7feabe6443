/*
 * Looks up files in a content manifest and turns manifests into JSON and back, refusing input that
 * could not describe a download.
 */
#include "foundation/updater/DLCVersion.h"

#include "engine/core/Format.h"
#include "engine/data/JsonFields.h"

#include <algorithm>

void DLCVersion::SetVersion(int number)
{
    version = number;
    dir = Format("{0:00}_{1:00}", number / 100, number % 100);
}

DLCFile* DLCVersion::Find(std::string_view name)
{
    // The result points into files, so it holds only until that vector grows or is replaced.
    const auto found = std::ranges::find(files, name, &DLCFile::name);
    return found == files.end() ? nullptr : &*found;
}

void ReadJson(const Json& json, DLCVersion& manifest)
{
    if (json["Version"].IsNull() || json["files"].IsNull())
        throw JsonError("not a manifest");
    // This has to come before dir is read, because SetVersion writes dir as well and would
    // overwrite the one from the JSON.
    manifest.SetVersion(FromJson<int>(json["Version"]));
    FromJson(json["dir"], manifest.dir);
    FromJson(json["files"], manifest.files);
    for (const DLCFile& file : manifest.files)
        if (!std::in_range<std::uint32_t>(file.size))
            throw JsonError("the size of " + file.name + " is not that of a download");
}

Json WriteJson(const DLCVersion& manifest)
{
    return Json::Object({{"Version", manifest.Version()}, {"dir", manifest.dir}, {"files", ToJson(manifest.files)}});
}
