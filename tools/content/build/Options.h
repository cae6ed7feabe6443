#pragma once

// What a run of the tool is asked to do.

#include "tools/content/build/Files.h"

namespace content {

struct Options {
    Path assets;
    Path out;
    Path cache;

    // Overrides the default settings, which give the salt and the certificate of the seal. May be empty.
    Path settings;

    // Sources for tests, laid out like `assets` and free to use its kit and sprites. When given, only they are
    // built, into tests.zip and tests-content/ instead of builtin.zip and content/.
    Path testAssets;
};

} // namespace content
