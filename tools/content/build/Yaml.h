#pragma once

// A node of a YAML source that knows where it was written. Loading refuses a key that is given twice, and every
// accessor throws a SourceError when the node is of another kind.

#include "tools/content/build/Files.h"
#include "tools/content/build/SourceError.h"

#include <initializer_list>

namespace content {

struct Yaml {
    enum class Kind { Null, Scalar, List, Map };

    // An empty file is an empty map.
    static Yaml Load(const Path& path);

    const std::string& Text() const;
    double Number() const;
    bool Bool() const;
    const std::vector<Yaml>& Items() const;
    const std::vector<Yaml>& Entries() const;

    // The entry of a map, or null.
    const Yaml* Find(std::string_view name) const;
    const Yaml& At(std::string_view name) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(const std::string& what) const;

    Kind kind = Kind::Null;
    Location source;
    std::string key;    // of an entry of a map
    std::string scalar; // "null" for a null that is spelt out, as opposed to a value left out
    bool quoted = false;
    std::vector<Yaml> nodes;
};

} // namespace content
