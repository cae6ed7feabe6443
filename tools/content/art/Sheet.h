#pragma once

// One SVG file of drawings. Reading it is quick and finds its symbols; drawing them is slow.

#include "tools/content/art/Pixels.h"
#include "tools/content/build/Files.h"
#include "tools/content/build/SourceError.h"

#include <array>
#include <optional>

namespace content {

// A <symbol> of a sheet. Its view box is in interface units, y down.
struct Symbol {
    std::string id;
    Location source;
    double x = 0, y = 0, width = 0, height = 0;
    std::optional<std::array<double, 4>> slice;
};

struct Drawing {
    Symbol symbol;
    Image picture;
};

// What the sheets of a folder are drawn with.
struct Look {
    std::string palette; // the text of style.css
    std::string common;  // the text of common.svg
    std::string style;   // a variant's own rules
    double scale = 1.5;
};

class Sheet {
public:
    explicit Sheet(const Path& path);

    const Path& Source() const { return path; }
    const std::string& Text() const { return text; }
    const std::vector<Symbol>& Symbols() const { return symbols; }

    std::vector<Drawing> Draw(const Look& look) const;

private:
    Path path;
    std::string text;
    std::vector<Symbol> symbols;
};

} // namespace content
