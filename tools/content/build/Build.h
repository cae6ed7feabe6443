#pragma once

// One run over a folder of sources: what every step reads from and adds to. A step is a function that takes the
// build, finds its kind of source and adds what it makes to the output; Steps.h lists them.

#include "foundation/seal/SealKey.h"
#include "tools/content/build/Cache.h"
#include "tools/content/build/Options.h"
#include "tools/content/build/Output.h"

#include <set>

namespace content {

// Where a sprite was drawn and which package carries it.
struct SpriteOrigin {
    std::string package;
    Location source;
};

class Build {
public:
    explicit Build(const Options& options);

    // The sources in a subfolder whose names end in `suffix`, sorted.
    std::vector<Path> Sources(const Path& folder, std::string_view suffix) const;

    // A source by its path in the assets folder, or else in the base. The result need not exist.
    Path Find(const Path& relative) const;

    // Keeps an error for the end of the run, so that one run reports every broken file.
    void Report(const std::exception& error);

    // Runs `work` and reports what it throws.
    void Try(const std::function<void()>& work);

    // Tries `work` for every item, on all cores.
    template <class Item, class Work>
    void ForEach(const std::vector<Item>& items, const Work& work)
    {
        ForEachIndex(items.size(), [&](std::size_t index) { work(items[index]); });
    }

    const std::set<std::string>& Errors() const { return errors; }

    const Path assets;
    const Path base; // sources that these may draw on, and that are not built; mostly none
    const Cache cache;
    const SealKey key;
    Output output;
    std::map<std::string, SpriteOrigin> sprites; // filled by the art step
    std::set<std::string> textKeys;              // filled by the text step
    std::set<std::string> mapTemplates;          // by resource path, filled by the template step

private:
    void ForEachIndex(std::size_t count, const std::function<void(std::size_t)>& work);

    std::mutex errorMutex;
    std::set<std::string> errors;
};

} // namespace content
