#pragma once

// A mistake in a source file, worded for the person who edits it: "file:line: what is wrong".

#include <stdexcept>
#include <string>

namespace content {

// A place in the content sources. Line 0 stands for the file as a whole.
struct Location {
    std::string file;
    int line = 0;

    std::string ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& what) : std::runtime_error(where.ToString() + ": " + what) {}
};

} // namespace content
