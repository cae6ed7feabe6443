/*
 * Runs the build steps over one shared Build and writes the result only if none of them reported
 * an error. A stamp file keeps two fingerprints, one of the inputs and one of the outputs, and a
 * run that finds both unchanged returns at once with no errors. Because the outputs are compared
 * as well, a deleted or edited archive brings on a rebuild just as a changed source does.
 */
#include "tools/content/Content.h"

#include "foundation/config/ClientSettings.h"
#include "tools/content/Steps.h"

#include <fmt/format.h>

namespace content {

namespace {

constexpr void (*Steps[])(Build&) = {BuildFonts,     BuildArt,    BuildTexts,  BuildTemplates, BuildAnimations,
                                     BuildPortraits, BuildSounds, BuildStages, BuildTables,    CheckTables};

// Changes whenever a file at or under one of the paths comes, goes or is written.
std::string Fingerprint(const std::vector<Path>& paths)
{
    // Name, size and write time stand in for the contents, so no file has to be read to compare
    // it.
    std::string listing;
    for (const Path& path : paths)
        for (const Path& file : is_regular_file(path) ? std::vector{path} : ListFiles(path))
            listing += fmt::format("{} {} {}\n", file.string(), file_size(file),
                                   last_write_time(file).time_since_epoch().count());
    return Hash(listing);
}

} // namespace

std::vector<std::string> BuildContent(const Options& options)
{
    if (!is_directory(options.assets))
        throw SourceError({options.assets}, "is not a folder");

    const bool forTests = !options.testAssets.empty();
    const Path archive = options.out / (forTests ? "tests.zip" : "builtin.zip");
    const Path downloads = options.out / (forTests ? "tests-content" : "content");

    // The tool runs with every build of the code, and mostly finds everything as it left it.
    const Path stamp = options.out / (forTests ? ".tests-stamp" : ".stamp");
    const ClientSettings settings = ClientSettings::Load(options.settings);
    // The running executable counts as an input, so a rebuilt tool does not accept what an older
    // one made.
    const std::string inputs =
        Hash(settings.salt + Fingerprint({options.assets, options.testAssets, settings.certificate, "/proc/self/exe"}));
    if (exists(stamp) && ReadFile(stamp) == inputs + Fingerprint({archive, downloads}))
        return {};

    Build build(options);
    for (const auto step : Steps)
        build.Try([&] { step(build); });
    if (!build.Errors().empty())
        return {build.Errors().begin(), build.Errors().end()};

    build.output.Write(archive, downloads);
    // The outputs can be fingerprinted only once they are written. Errors return before this, so a
    // failed build leaves no new stamp.
    WriteFile(stamp, inputs + Fingerprint({archive, downloads}));
    return {};
}

} // namespace content
