#pragma once

#include "engine/core/Strings.h"
#include "foundation/text/Texts.h"

// The text of a key as a label shows it, with real line breaks.
std::string ShownText(std::string_view key, const auto&... arguments)
{
    return ReplaceAll(TextOf(key, arguments...), "\\n", "\n");
}
