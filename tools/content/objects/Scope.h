#pragma once

// One reading of a file: the values that its `$name`s stand for, and the chain of `use:` that led to it.

#include "tools/content/build/Build.h"
#include "tools/content/build/Yaml.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace content {

using Json = nlohmann::ordered_json;

// The YAML files of one folder that `use:` can name, each read once. Any thread may ask for one.
class Library {
public:
    Library(const Build& build, Path folder);

    Path PathOf(const std::string& name) const;
    const Yaml& Load(const Path& path);

private:
    const Build& build;
    Path folder;
    std::mutex mutex;
    std::map<Path, Yaml> documents;
};

class Scope {
public:
    // A file read for its own sake, with the defaults of its `params:`.
    Scope(Library& library, const Path& path);

    const Yaml& Document() const { return *document; }

    // The file that the map's `use:` names, with the values of its `with:`; nothing if it has no `use:`.
    std::optional<Scope> Used(const Yaml& map) const;

    Scope WithIndex(int index) const;

    // A quoted scalar is a text; any other is a truth value or a number if it reads as one.
    Json Value(const Yaml& node) const;
    std::string Substitute(const std::string& text, const Yaml& where) const;

private:
    const Json& Parameter(const std::string& name, const Yaml& where) const;

    Library* library;
    const Yaml* document;
    std::vector<Path> chain;
    Json parameters = Json::object();
};

// Whether a key belongs to the reuse of files and not to their data.
bool IsReuseKey(std::string_view key);

} // namespace content
