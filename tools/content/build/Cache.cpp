/*
 * Stores each result as a zip file named after the hash of its inputs, and does the work only when
 * that file cannot be unpacked.
 */
#include "tools/content/build/Cache.h"

#include "tools/content/build/Zip.h"

#include <cstdlib>

namespace content {

Path Cache::DefaultFolder()
{
    // A variable that is not set reads as an empty path, so it is passed over just like an empty
    // one.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return Path(value ? value : "");
    };
    if (Path chosen = variable("TRUNDLE_CONTENT_CACHE"); !chosen.empty())
        return chosen;
    if (const Path cacheHome = variable("XDG_CACHE_HOME"); !cacheHome.empty())
        return cacheHome / "trundle-content";
    return variable("HOME") / ".cache/trundle-content";
}

std::vector<File> Cache::Get(const std::vector<std::string>& inputs,
                             const std::function<std::vector<File>()>& make) const
{
    std::string hashes;
    // Each input is hashed by itself first, which keeps the borders between them: 'ab', 'c' and
    // 'a', 'bc' would be the same text if simply joined.
    for (const std::string& input : inputs)
        hashes += Hash(input);
    const Path entry = folder / (Hash(hashes) + ".zip");

    if (auto files = Unzip(entry))
        return std::move(*files);
    std::vector<File> files = make();
    WriteFile(entry, Zip(files));
    return files;
}

} // namespace content
