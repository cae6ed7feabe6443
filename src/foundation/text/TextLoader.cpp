/*
 * Keeps the current language and its map from key to text, one set per application, behind static
 * methods. GetText fills the map at first use; a change of language or a direct call of
 * LoadCSVTable replaces its whole content.
 */
#include "foundation/text/TextLoader.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Strings.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/resources/MVResource.h"

namespace MV::Language {
namespace {

struct Texts {
    std::string language = PlayerOption::GetOption(PlayerOption::Option::Lang);
    StringMap<std::string> m_DicInfo;
    bool isLoaded = false;
};

const PerApplication<Texts> texts;

} // namespace

const std::string& TextLoader::Language()
{
    return texts->language;
}

void TextLoader::SetLanguage(std::string_view language)
{
    if (language == texts->language)
        return;
    texts->language = language;
    LoadCSVTable();
}

void TextLoader::LoadCSVTable()
{
    // Set even if the file turns out to be unreadable, so that GetText does not try to load it
    // again on every call and falls back to its default text.
    texts->isLoaded = true;
    texts->m_DicInfo.clear();
    const std::string file = MVResource::LoadTable("Script/tb_text_" + texts->language).value_or("");
    // Only the first comma divides a line: "A,b,c" gives the key "A" and the text "b,c". Lines
    // without a comma are passed over.
    for (const std::string_view line : Split(file, "\n"))
        if (const std::size_t comma = line.find(','); comma != std::string_view::npos)
            texts->m_DicInfo.emplace(line.substr(0, comma), line.substr(comma + 1));
}

std::string TextLoader::GetText(std::string_view key)
{
    return GetText(key, key);
}

std::string TextLoader::GetText(std::string_view key, std::string_view defaultStr)
{
    if (!texts->isLoaded)
        LoadCSVTable();
    const auto found = texts->m_DicInfo.find(key);
    return found == texts->m_DicInfo.end() || found->second.empty() ? std::string(defaultStr) : found->second;
}

} // namespace MV::Language
