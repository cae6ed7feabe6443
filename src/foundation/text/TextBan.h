#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace MV::Language {

// The check of a nickname against the banned words. A checker reads its list once, when it is made.
class TextBan {
public:
    TextBan();
    // From the opened text of a list: entries separated by CR LF.
    explicit TextBan(std::string_view list);

    // Whether the text holds a banned entry, in any case. Spaces count in the text, but not in the entries.
    bool Check(std::string_view text) const;

private:
    std::vector<std::string> assetText;
};

} // namespace MV::Language
