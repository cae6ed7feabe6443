/*
 * Turns the YAML sources of scenes and templates into blueprints and adds them to the build's
 * output as JSON. BuildTemplates picks the package and the output name for each source, and
 * Compile does the rest: it lays the tree out, checks its sprites and text keys, and writes it.
 * The layout comes first, so the checks and the JSON see the tree that it leaves. The callbacks
 * share one library of parsed files and the set of map templates, whose inserts take a lock.
 */
#include "engine/core/Strings.h"
#include "tools/content/Steps.h"
#include "tools/content/objects/Layout.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

namespace {

// Searches the whole tree below the object, and the object itself.
bool HasObjectNamed(const Blueprint& object, std::string_view name)
{
    return object.name == name ||
           std::ranges::any_of(object.children, [&](const Blueprint& child) { return HasObjectNamed(child, name); });
}

bool IsSpriteField(std::string_view field)
{
    return field == "sprite" || field == "sprites" || field.ends_with("Sprite") || field.ends_with("Sprites");
}

// Makes sure that the game will have every sprite that one template names.
struct SpriteCheck {
    const Build& build;
    const Blueprint& root;
    const std::string& package;

    void Check(const Blueprint& object) const
    {
        // This goes over the values of the components, so their names are not seen here. Only a
        // string that is the field's value or stands directly in its list is checked; deeper
        // nesting is passed over.
        for (const Json& fields : object.components)
            for (const auto& field : fields.items())
                if (IsSpriteField(field.key()))
                    for (const Json& name : field.value()) // a lone value counts as a list of one
                        if (name.is_string())
                            CheckName(name.get<std::string>(), object);
        for (const Blueprint& child : object.children)
            Check(child);
    }

    // An empty name and "." pass unchecked. An object's own name is still looked up as a sprite:
    // for an object "Icon" with the sprite "Icon", HasObjectNamed would find the object itself,
    // and a missing sprite would go unnoticed.
    void CheckName(const std::string& name, const Blueprint& object) const
    {
        // A field with such a name may just as well refer to the sprite widget of another object.
        if (name.empty() || name == "." || (name != object.name && HasObjectNamed(root, LastSegment(name))))
            return;
        const auto sprite = build.sprites.find(name);
        if (sprite == build.sprites.end())
            throw SourceError(object.source, fmt::format("there is no sprite '{}'", name));
        // A built-in sprite may be used from every package, another one only from its own.
        if (const std::string& home = sprite->second.package; home != BuiltIn && home != package)
            throw SourceError(object.source, fmt::format("the sprite '{}' is in the package '{}', and {} is not", name,
                                                         home, root.name));
    }
};

void CheckTextKeys(const Build& build, const Blueprint& object)
{
    // A label with no key, or with an empty one, passes.
    if (const auto label = object.components.find("MVLabel"); label != object.components.end())
        if (const std::string key = label->value("key", ""); !key.empty() && !build.textKeys.contains(key))
            throw SourceError(object.source, fmt::format("there is no text '{}'", key));
    for (const Blueprint& child : object.children)
        CheckTextKeys(build, child);
}

// The same wherever the sources are checked out.
std::string PortableSource(const Build& build, const Location& source)
{
    // Appending "" ends the folder with a separator. So "/w/assets/" does not match
    // "/w/assets2/a.yaml", and the cut leaves no slash in front: "/w/assets/scenes/a.yaml" becomes
    // "scenes/a.yaml". A file that is not under the assets is taken to lie under the base folder,
    // and the cut relies on ToString beginning with the file's path.
    const std::string assets = (build.assets / "").string();
    const std::string folder = source.file.starts_with(assets) ? assets : (build.base / "").string();
    return source.ToString().substr(folder.size());
}

Json ToJson(const Build& build, const Blueprint& object)
{
    Json json{{"name", object.name}, {"source", PortableSource(build, object.source)}};
    // A position of zero is left out, as are a size and a pivot that are not set, so whoever reads
    // the JSON must take a missing key for these.
    if (object.at != glm::dvec3(0))
        json["at"] = {object.at.x, object.at.y, object.at.z};
    if (object.size)
        json["size"] = {object.size->x, object.size->y};
    if (object.pivot)
        json["pivot"] = {object.pivot->x, object.pivot->y};
    // A property with the same key as one set above replaces it.
    json.update(object.properties);
    if (!object.components.empty())
        json["components"] = object.components;
    // The first child creates the list, so an object without children has no such key.
    for (const Blueprint& child : object.children)
        json["children"].push_back(ToJson(build, child));
    return json;
}

// Takes the root by value because the layout works on it in place; the caller's tree stays as it
// was read.
void Compile(Build& build, Blueprint root, const std::string& package, const Path& output)
{
    LayOut(root);
    SpriteCheck{build, root, package}.Check(root);
    CheckTextKeys(build, root);
    build.output.Add(package, {output, ToJson(build, root).dump()}, {root.source.file});
}

} // namespace

void BuildTemplates(Build& build)
{
    Library library(build, "templates");

    const auto read = [&](const Path& source) { return Blueprint::Read(Scope(library, source), source.stem()); };

    build.ForEach(build.Sources("scenes", ".yaml"), [&](const Path& source) {
        Compile(build, read(source), BuiltIn, source.filename().replace_extension(".scene"));
    });

    std::mutex mutex;
    // The package is in lower case, but the listed name keeps its case: the root "Tree" for
    // "Forest" goes into the package "forest" as "Tree.template" and is listed as
    // "Map/Forest/Tree". The lock covers only the insert, so compiling does not wait for it.
    const auto compileForMap = [&](const std::string& package, const Blueprint& root) {
        Compile(build, root, ToLower(package), root.name + ".template");
        const std::scoped_lock lock(mutex);
        build.mapTemplates.insert(fmt::format("Map/{}/{}", package, root.name));
    };

    build.ForEach(build.Sources("templates", ".yaml"), [&](const Path& source) {
        const Path output = source.lexically_relative(build.assets / "templates").replace_extension(".template");
        // The folders decide where a template goes. "Map/Cave/Rock.template" has three parts and
        // goes into the package of "Cave". "Map/Cave.template" has two, and each child of its root
        // becomes a template of its own, in the package named after the root. Outside "Map", a
        // template is built in and keeps its relative path.
        const std::vector<Path> parts(output.begin(), output.end());
        if (parts[0] == "kit")
            return;
        const Blueprint root = read(source);
        if (parts[0] != "Map")
            Compile(build, root, BuiltIn, output);
        else if (parts.size() > 2)
            compileForMap(parts[1], root);
        else
            for (const Blueprint& child : root.children)
                compileForMap(root.name, child);
    });
}

} // namespace content
