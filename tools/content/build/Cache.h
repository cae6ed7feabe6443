#pragma once

// Remembers the results of slow work by a hash of everything that went into it. Any number of threads and
// processes may share one folder, and the folder may be deleted at any time.

#include "tools/content/build/Files.h"

#include <functional>
#include <utility>

namespace content {

class Cache {
public:
    explicit Cache(Path folder) : folder(std::move(folder)) {}

    // $TRUNDLE_CONTENT_CACHE, or else a folder in the user's cache.
    static Path DefaultFolder();

    // What `make` returned for these inputs, now or in an earlier run. The first input should name the recipe and
    // its revision, so that a change to the recipe is a change of input.
    std::vector<File> Get(const std::vector<std::string>& inputs, const std::function<std::vector<File>()>& make) const;

private:
    Path folder;
};

} // namespace content
