#pragma once

#include <string>
#include <string_view>

namespace MV::Language {

// The display texts in the current language. The table is read at first use and again whenever the language changes.
class TextLoader {
public:
    // "ko" or "en"; at first the player's stored option.
    static const std::string& Language();
    static void SetLanguage(std::string_view language);

    // Reads the table of the current language anew, as is due after a content update.
    static void LoadCSVTable();

    // The key itself when it has no text, so that a gap shows.
    static std::string GetText(std::string_view key);
    static std::string GetText(std::string_view key, std::string_view defaultStr);
};

} // namespace MV::Language
