/*
 * Merges the text sources into one sorted table for each language and builds the list of banned
 * words. Entries are checked one by one as they are gathered, and their keys are recorded in the
 * build. Only then are the lines written, from the map that holds them all.
 */
#include "engine/core/Strings.h"
#include "tools/content/Steps.h"
#include "tools/content/build/Yaml.h"
#include "tools/content/data/Script.h"

#include <fmt/format.h>

#include <ranges>

namespace content {

namespace {

// The numbers of the arguments that a text shows: 0 and 1 for "{0} of {1:N2}".
std::set<int> Placeholders(const std::string& text)
{
    // Escaped braces go first: "{{0}}" becomes "0}}", in which no opening brace is left to find.
    // Number parsing stops at the first character that is no digit, so "{1:N2}" gives 1.
    const std::string plain = ReplaceAll(text, "{{", "");
    std::set<int> numbers;
    for (std::size_t brace = plain.find('{'); brace != std::string::npos; brace = plain.find('{', brace + 1))
        if (int number = 0;
            std::from_chars(plain.data() + brace + 1, plain.data() + plain.size(), number).ec == std::errc())
            numbers.insert(number);
    return numbers;
}

void Check(const Yaml& entry)
{
    // A row is written as key, comma, text, so a comma or line break in the key would split it in
    // the wrong place.
    if (entry.key.empty() || entry.key.find_first_of(", \n") != std::string::npos)
        entry.Fail(fmt::format("the text key '{}' must be one word", entry.key));
    for (const Yaml& language : entry.Entries()) {
        if (language.key != "en" && language.key != "ko")
            language.Fail(fmt::format("'{}' is no language (a text with a comma needs quotes)", language.key));
        if (language.Text().empty())
            language.Fail(fmt::format("'{}' is empty in '{}'", entry.key, language.key));
    }
    // Compares sets, so a translation may reorder or repeat its arguments but not drop or add one.
    if (Placeholders(entry.At("en").Text()) != Placeholders(entry.At("ko").Text()))
        entry.Fail(fmt::format("the placeholders of '{}' differ between the languages", entry.key));
}

void BuildTextTables(Build& build)
{
    std::vector<Path> sources = build.Sources("text", ".yaml");
    const bool hasOwnTexts = !sources.empty();
    // There is only one table for each language, so a build on a base must repeat the base's texts.
    if (!build.base.empty())
        std::ranges::move(ListFiles(build.base / "text", ".yaml"), std::back_inserter(sources));

    std::map<std::string, Yaml> texts;
    const auto add = [&](const Yaml& entry) {
        // Recorded before the checks, so that a key with a faulty text still counts as existing.
        build.textKeys.insert(entry.key);
        Check(entry);
        // Own sources are listed ahead of the base's, and a key found in both is an error, not an
        // override.
        if (const auto [text, isNew] = texts.emplace(entry.key, entry); !isNew)
            entry.Fail(fmt::format("'{}' is already defined at {}", entry.key, text->second.source.ToString()));
    };
    for (const Path& source : sources) {
        build.Try([&] {
            const Yaml file = Yaml::Load(source);
            for (const Yaml& entry : file.Entries())
                build.Try([&] { add(entry); });
        });
    }

    // Returns only now because the loop above has recorded the base's keys, which are needed even
    // when no table is written.
    if (!hasOwnTexts)
        return;
    for (const std::string language : {"en", "ko"}) {
        std::vector<std::string> lines;
        lines.reserve(texts.size());
        // The map is sorted by key, so row order does not depend on which file a text is in. A
        // line break becomes a backslash and an n to keep each text on one row.
        for (const auto& [key, entry] : texts)
            lines.push_back(key + "," + ReplaceAll(entry.At(language).Text(), "\n", "\\n"));
        AddScript(build, "tb_text_" + language, fmt::to_string(fmt::join(lines, "\n")), {build.assets / "text"});
    }
}

void BuildBannedWords(Build& build)
{
    const Path source = build.assets / "text/ban.txt";
    if (!exists(source))
        return;
    const std::vector<Line> lines = ReadLines(source);
    AddScript(build, "tb_ban", fmt::to_string(fmt::join(lines | std::views::transform(&Line::text), "\r\n")), {source});
}

} // namespace

void BuildTexts(Build& build)
{
    BuildTextTables(build);
    BuildBannedWords(build);
}

} // namespace content
