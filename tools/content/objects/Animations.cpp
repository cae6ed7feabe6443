#include "tools/content/Steps.h"
#include "tools/content/objects/Scope.h"

namespace content {

namespace {

// A file's data merged over that of the file it uses: maps key by key, anything else replaced.
Json Expand(const Scope& file)
{
    const std::optional<Scope> used = file.Used(file.Document());
    Json data = used ? Expand(*used) : Json::object();
    for (const Yaml& entry : file.Document().Entries())
        if (!IsReuseKey(entry.key))
            data[entry.key].merge_patch(file.Value(entry));
    return data;
}

} // namespace

void BuildAnimations(Build& build)
{
    Library library(build, "animation");
    for (const std::string_view suffix : {".rig.yaml", ".animator.yaml", ".movie.yaml"}) {
        build.ForEach(build.Sources("animation", suffix), [&](const Path& source) {
            Json data = Expand(Scope(library, source));
            const Json package = data.value("package", Json(BuiltIn));
            if (!package.is_string())
                throw SourceError({source}, "'package' must be a name");
            data.erase("package");
            build.output.Add(package.get<std::string>(), {source.stem(), data.dump()}, {source});
        });
    }
}

} // namespace content
