/*
 * Resolves animation sources into single JSON documents and adds them to the package that each one
 * names. `Expand` follows the chain of used files from the far end, laying each file's entries
 * over the result, and `Check` parses the outcome before it is added.
 */
#include "tools/content/objects/Animations.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/data/Json.h"
#include "tools/content/Steps.h"
#include "tools/content/objects/Scope.h"

namespace content {

namespace {

// A file's data merged over that of the file it uses: maps key by key, anything else replaced.
Json Expand(const Scope& file)
{
    const std::optional<Scope> used = file.Used(file.Document());
    Json data = used ? Expand(*used) : Json::object();
    // A nested null removes an inherited key: `{y: null, z: 3}` over `{x: 1, y: 2}` leaves `{x: 1,
    // z: 3}`. A list replaces the whole list below it.
    for (const Yaml& entry : file.Document().Entries())
        if (!IsReuseKey(entry.key))
            data[entry.key].merge_patch(file.Value(entry));
    return data;
}

// Reads it as the game will, so that a mistake stops the build.
void Check(const File& file, const Path& source)
{
    // Parsing is the whole test, and the objects are dropped at once. A name with neither ending
    // passes unread.
    try {
        if (file.name.ends_with(Rig::Extension))
            Rig{::Json::Parse(file.bytes)};
        else if (file.name.ends_with(AnimatorController::Extension))
            AnimatorController{::Json::Parse(file.bytes)};
    } catch (const JsonError& error) {
        throw SourceError({source}, error.what());
    }
}

} // namespace

std::string ExpandAnimation(const Build& build, const Path& source)
{
    Library library(build, "animation");
    return Expand(Scope(library, source)).dump();
}

void BuildAnimations(Build& build)
{
    // Shared by all three passes, so a file that many animations use is loaded once.
    Library library(build, "animation");
    for (const std::string_view suffix : {".rig.yaml", ".animator.yaml", ".movie.yaml"}) {
        build.ForEach(build.Sources("animation", suffix), [&](const Path& source) {
            Json data = Expand(Scope(library, source));
            const Json package = data.value("package", Json(BuiltIn));
            if (!package.is_string())
                throw SourceError({source}, "'package' must be a name");
            // Only the build needs the package name, so it is taken out before the data becomes
            // text.
            data.erase("package");
            // The stem drops only the last ending: `walk.rig.yaml` becomes `walk.rig`, and `Check`
            // picks its parser by what remains.
            const File file{source.stem(), data.dump()};
            Check(file, source);
            build.output.Add(package.get<std::string>(), file, {source});
        });
    }
}

} // namespace content
