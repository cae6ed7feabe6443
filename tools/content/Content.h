#pragma once

#include "tools/content/build/Files.h"

// The content tool as a library: from a folder of sources to what the game and its server read.
namespace content {

struct Options {
    Path assets;
    Path out;
    Path settings; // gives the salt and the certificate of the seal
    Path cache;

    // Sources for tests, laid out like `assets` and free to use its kit and sprites. When given, only they are
    // built, into tests.zip and tests-content/ instead of builtin.zip and content/.
    Path testAssets;
};

// Brings `out` up to date and returns the errors in the sources. If there are any, nothing is written.
std::vector<std::string> BuildContent(const Options& options);

} // namespace content
