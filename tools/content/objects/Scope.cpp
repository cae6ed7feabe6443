/*
 * Resolves parameters and `use:` links between source files. A `Library` loads each document once,
 * and a `Scope` pairs one document with its parameter values and the chain of files that led to
 * it. `Used` opens the next scope in the chain, while `Value` turns a node into JSON with its
 * parameters filled in.
 */
#include "tools/content/objects/Scope.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace content {

namespace {

Json Typed(const std::string& text)
{
    if (text == "true" || text == "false")
        return text == "true";
    // Integers are tried first so that 5 does not become 5.0. Words that parse as infinity or
    // not-a-number stay text.
    if (const auto integer = ParseNumber<std::int64_t>(text))
        return *integer;
    if (const auto number = ParseNumber<double>(text); number && std::isfinite(*number))
        return *number;
    return text;
}

// The name after the dollar sign at `position`; empty if no letter follows, as in a price.
std::string NameAt(const std::string& text, std::size_t position)
{
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) != 0; };
    const auto start = text.begin() + static_cast<std::ptrdiff_t>(position) + 1;
    if (start == text.end() || !isLetter(*start))
        return {};
    // Only letters and digits belong to a name, so `$index_2` refers to `index` and keeps `_2` as
    // text.
    return {start, std::find_if_not(start, text.end(), [](unsigned char c) { return std::isalnum(c) != 0; })};
}

} // namespace

Library::Library(const Build& build, Path folder) : build(build), folder(std::move(folder)) {}

Path Library::PathOf(const std::string& name) const
{
    return build.Find(folder / (name + ".yaml"));
}

const Yaml& Library::Load(const Path& path)
{
    // Held during the load as well, so two threads cannot load one file twice. Scopes keep
    // pointers to the documents, so entries must not be removed while a scope is in use.
    const std::scoped_lock lock(mutex);
    auto document = documents.find(path);
    if (document == documents.end())
        document = documents.emplace(path, Yaml::Load(path)).first;
    return document->second;
}

Scope::Scope(Library& library, const Path& path) : library(&library), document(&library.Load(path)), chain{path}
{
    // Defaults are worked out in order, so one may refer to those above it but not below.
    if (const Yaml* defaults = document->Find("params"))
        for (const Yaml& entry : defaults->Entries())
            parameters[entry.key] = Value(entry);
}

std::optional<Scope> Scope::Used(const Yaml& map) const
{
    const Yaml* use = map.Find("use");
    const Yaml* with = map.Find("with");
    if (!use) {
        if (with)
            with->Fail("'with' needs a 'use' beside it");
        return std::nullopt;
    }

    const std::string name = Substitute(use->Text(), *use);
    const Path path = library->PathOf(name);
    if (!exists(path))
        use->Fail(fmt::format("cannot use '{}': there is no {}", name, path.string()));
    // The chain holds every file from here back to the first, so a loop through several files is
    // caught too. Without this, callers that follow `use:` would recurse without end.
    if (std::ranges::find(chain, path) != chain.end())
        use->Fail(fmt::format("'{}' ends up using itself", name));

    // The defaults are settled here, before `with:` is applied. If `half` defaults to `$size` and
    // `size` to 10, passing `size: 20` still leaves `half` at 10.
    Scope used(*library, path);
    used.chain.insert(used.chain.end(), chain.begin(), chain.end());
    if (with) {
        for (const Yaml& entry : with->Entries()) {
            if (!used.parameters.contains(entry.key))
                entry.Fail(fmt::format("'{}' has no parameter '{}'", name, entry.key));
            // Evaluated with the parameters of the file that holds the `with:`, not those of the
            // file being used.
            used.parameters[entry.key] = Value(entry);
        }
    }
    return used;
}

Scope Scope::WithIndex(int index) const
{
    // A copy, so the caller's parameters stay as they were. A parameter already called `index` is
    // hidden.
    Scope scope = *this;
    scope.parameters["index"] = index;
    return scope;
}

Json Scope::Value(const Yaml& node) const
{
    if (node.kind == Yaml::Kind::Null) {
        // Tells a value left blank, which is an error, from a null that was written out.
        if (node.scalar.empty())
            node.Fail(fmt::format("'{}' has no value (a '#' outside quotes starts a comment)", node.key));
        return nullptr;
    }

    if (node.kind == Yaml::Kind::Scalar) {
        const std::string& text = node.scalar;
        // A lone unquoted parameter keeps its type, so it can pass on a list or a map. Mixed with
        // other text it is pasted in and the result typed again: `1$n` with `n` as 5 gives the
        // number 15. Quotes always give text.
        if (!node.quoted && text.size() > 1 && text[0] == '$' && NameAt(text, 0) == text.substr(1))
            return Parameter(text.substr(1), node);
        return node.quoted ? Json(Substitute(text, node)) : Typed(Substitute(text, node));
    }

    Json value = node.kind == Yaml::Kind::List ? Json::array() : Json::object();
    for (const Yaml& inner : node.nodes) {
        if (value.is_array())
            value.push_back(Value(inner));
        else
            value[Substitute(inner.key, inner)] = Value(inner);
    }
    return value;
}

std::string Scope::Substitute(const std::string& text, const Yaml& where) const
{
    std::string result;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const std::string name = text[position] == '$' ? NameAt(text, position) : "";
        // A dollar sign with no letter after it is copied as it is, so `$5` survives.
        if (name.empty()) {
            result += text[position];
            continue;
        }
        const Json& value = Parameter(name, where);
        // Strings go in bare, as `dump` would put quotes around them.
        result += value.is_string() ? value.get<std::string>() : value.dump();
        // Skips the name, and the loop's own step skips the dollar sign. Inserted text is not
        // searched for further parameters.
        position += name.size();
    }
    return result;
}

const Json& Scope::Parameter(const std::string& name, const Yaml& where) const
{
    // Must come before the lookup: reading a missing key from constant JSON is undefined.
    if (!parameters.contains(name))
        where.Fail(fmt::format("'${}' is not among this file's params", name));
    return parameters[name];
}

bool IsReuseKey(std::string_view key)
{
    return key == "use" || key == "with" || key == "params";
}

} // namespace content
