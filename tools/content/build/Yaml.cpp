/*
 * Turns a YAML file into a tree of values that know their own source line, and gives checked
 * access to them. Load parses the text with yaml-cpp, and Convert copies its nodes into the tree,
 * refusing duplicate keys on the way. The accessors check the kind or the text of a node when it
 * is asked for, so a wrong value is reported with its place in the file.
 */
#include "tools/content/build/Yaml.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace content {

namespace {

Yaml Convert(const YAML::Node& node, const Location& source, std::string_view text)
{
    Yaml result;
    result.source = source;
    if (node.IsScalar()) {
        result.kind = Yaml::Kind::Scalar;
        result.scalar = node.Scalar();
        // yaml-cpp gives the tag '!' to a quoted scalar that has no tag of its own, which tells a
        // quoted text from a plain one.
        result.quoted = node.Tag() == "!";
    } else if (node.IsSequence()) {
        result.kind = Yaml::Kind::List;
        for (const YAML::Node& item : node)
            result.nodes.push_back(Convert(item, {source.file, item.Mark().line + 1}, text));
    } else if (node.IsMap()) {
        result.kind = Yaml::Kind::Map;
        for (const auto& pair : node) {
            // An entry takes the line of its key, since its value may begin further down. yaml-cpp
            // counts lines from 0 and Location from 1, hence the + 1.
            Yaml entry = Convert(pair.second, {source.file, pair.first.Mark().line + 1}, text);
            entry.key = pair.first.Scalar();
            // Find accepts only a map, so the kind must be set before this loop. It sees the
            // entries added so far, and so finds an earlier one with the same key.
            if (const Yaml* earlier = result.Find(entry.key))
                entry.Fail(fmt::format("'{}' is already given on line {}", entry.key, earlier->source.line));
            result.nodes.push_back(std::move(entry));
        }
    } else if (!node.Mark().is_null() && text.substr(node.Mark().pos).starts_with("null")) {
        // The text at the node's position tells a null that is written out from a value left
        // empty. Keeping the word lets a message such as the one in Number show what was written.
        result.scalar = "null";
    }
    return result;
}

void Expect(const Yaml& node, Yaml::Kind kind, std::string_view expected)
{
    if (node.kind != kind)
        node.Fail(fmt::format("expected {}{}", expected, node.key.empty() ? "" : " for '" + node.key + "'"));
}

} // namespace

Yaml Yaml::Load(const Path& path)
{
    try {
        const std::string text = ReadFile(path);
        Yaml document = Convert(YAML::Load(text), {path, 1}, text);
        // An empty file counts as an empty map, so that Find and Entries work on it.
        if (document.kind == Kind::Null)
            document.kind = Kind::Map;
        return document;
    } catch (const YAML::Exception& error) {
        // An error without a position has line -1 in yaml-cpp, which becomes 0 and so stands for
        // the whole file. A SourceError from ReadFile or Convert is not caught here and keeps its
        // own place.
        throw SourceError({path, error.mark.line + 1}, error.msg);
    }
}

const std::string& Yaml::Text() const
{
    Expect(*this, Kind::Scalar, "a text");
    return scalar;
}

double Yaml::Number() const
{
    // Looks at the text alone and not at `quoted`, so a number in quotes is read too.
    const std::optional<double> number = ParseNumber<double>(scalar);
    if (!number)
        Fail(fmt::format("expected a number, not '{}'", scalar));
    return *number;
}

bool Yaml::Bool() const
{
    // Only these two spellings pass; 'yes', 'on' or 'True' are refused.
    if (scalar != "true" && scalar != "false")
        Fail(fmt::format("expected true or false, not '{}'", scalar));
    return scalar == "true";
}

const std::vector<Yaml>& Yaml::Items() const
{
    Expect(*this, Kind::List, "a list");
    return nodes;
}

const std::vector<Yaml>& Yaml::Entries() const
{
    Expect(*this, Kind::Map, "a map");
    return nodes;
}

// Fails if this is not a map, and returns null only for a missing key. The pointer leads into this
// node's own list and must not outlive it.
const Yaml* Yaml::Find(std::string_view name) const
{
    const auto entry = std::ranges::find(Entries(), name, &Yaml::key);
    return entry == nodes.end() ? nullptr : &*entry;
}

const Yaml& Yaml::At(std::string_view name) const
{
    const Yaml* entry = Find(name);
    // A missing entry has no line of its own, so the error names the line of the map that should
    // hold it.
    if (!entry)
        Fail(fmt::format("'{}' is missing{}", name, key.empty() ? "" : " from '" + key + "'"));
    return *entry;
}

void Yaml::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    // Stops at the first unknown key and reports it at that key's line, with the allowed ones
    // listed.
    for (const Yaml& entry : Entries())
        if (std::ranges::find(keys, entry.key) == keys.end())
            entry.Fail(fmt::format("unknown key '{}'; the keys here are {}", entry.key, fmt::join(keys, ", ")));
}

void Yaml::Fail(const std::string& what) const
{
    throw SourceError(source, what);
}

} // namespace content
