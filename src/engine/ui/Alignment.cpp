/*
 * Reads an alignment from words joined by "-", or from a plain vector of fractions.
 */
#include "engine/ui/Alignment.h"

#include "engine/data/JsonFields.h"

void ReadJson(const Json& json, Alignment& alignment)
{
    if (!json.IsString())
        return ReadJson(json, alignment.fractions);

    // Back to the middle, so an axis that is not named stays at 0.5: "top" gives (0.5, 1).
    alignment = {};
    for (const std::string_view word : Split(json.AsString(), "-")) {
        if (word == "left" || word == "right")
            alignment.fractions.x = word == "left" ? 0 : 1;
        else if (word == "bottom" || word == "top")
            alignment.fractions.y = word == "bottom" ? 0 : 1;
        else if (word != "center")
            detail::Refuse("unknown name", json.AsString());
    }
}
