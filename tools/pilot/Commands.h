#pragma once

// The pilot's language: one command a line, as ARCHITECTURE.md lists them.

#include "tools/pilot/Pilot.h"

namespace pilot {

// Blank lines and those that start with "#" are not.
bool IsCommand(std::string_view line);

// Answers {"ok": true, ...} or {"ok": false, "error": "..."}.
Json Execute(Pilot& pilot, std::string_view line);

// Throws a Failure that names the first line to fail.
void RunScript(Pilot& pilot, std::string_view script);

} // namespace pilot
