/*
 * Turns a list into lowercase entries without spaces, then searches the lowercased nickname for
 * each of them as a substring. A list that cannot be loaded counts as empty and bans nothing.
 */
#include "foundation/text/TextBan.h"

#include "engine/core/Strings.h"
#include "foundation/resources/MVResource.h"

#include <algorithm>

namespace MV::Language {

TextBan::TextBan() : TextBan(MVResource::LoadTable("Script/tb_ban").value_or("")) {}

TextBan::TextBan(std::string_view list)
{
    constexpr std::string_view LineEnd = "\r\n";
    while (!list.empty()) {
        const std::string_view entry = list.substr(0, list.find(LineEnd));
        if (!entry.empty())
            std::erase(assetText.emplace_back(ToLower(entry)), ' ');
        // The last entry may lack its line end, so the step is capped at what is left: a final
        // "abc" removes 3 characters, not 5.
        list.remove_prefix(std::min(entry.size() + LineEnd.size(), list.size()));
    }
}

bool TextBan::Check(std::string_view text) const
{
    const std::string lowered = ToLower(text);
    return std::ranges::any_of(assetText,
                               [&](const std::string& entry) { return lowered.find(entry) != lowered.npos; });
}

} // namespace MV::Language
