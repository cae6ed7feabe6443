// Plays each script of tests/scenarios in both languages. A script may say "# player: NAME" and "# scene: NAME", and
// "# language: en" when it expects texts.

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "tests/game/support/GameTest.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct Scenario {
    // Looks for a line that begins with the prefix and returns the rest, trimmed: "# language: en"
    // gives "en". The first match wins. A setting without a value gives an empty string, and only
    // a missing one gives nullopt.
    std::optional<std::string> Setting(const std::string& name) const
    {
        const std::string prefix = "# " + name + ":";
        for (const std::string_view line : Split(script, "\n"))
            if (line.starts_with(prefix))
                return std::string(Trim(line.substr(prefix.size())));
        return std::nullopt;
    }

    std::string name;
    std::string script;
    std::string language;
};

// GoogleTest finds this by its name and parameter types, and the suite below uses the result as
// the test's name.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name << "_" << scenario.language;
}

std::vector<Scenario> AllScenarios()
{
    std::vector<Scenario> all;
    for (const auto& file : std::filesystem::directory_iterator(Files::ResourceFolder() / "scenarios")) {
        for (const char* language : {"en", "ko"}) {
            // Hyphens become underscores because GoogleTest allows only letters, digits and
            // underscores in a test's name.
            Scenario scenario{ReplaceAll(file.path().stem().string(), "-", "_"), Files::Read(file).value(), language};
            // A script without the setting falls back to the current language and so is kept for
            // both; one that says "en" is kept once.
            if (scenario.Setting("language").value_or(language) == language)
                all.push_back(std::move(scenario));
        }
    }
    // A folder is listed in no particular order. The stable sort leaves "en" before "ko" within
    // each name.
    std::ranges::stable_sort(all, {}, &Scenario::name);
    return all;
}

class Scenarios : public GameTest, public testing::WithParamInterface<Scenario> {};

TEST_P(Scenarios, Plays)
{
    const Scenario& scenario = GetParam();
    const auto player = scenario.Setting("player");
    Launch({.player = player ? Json(*player) : Json(),
            .settings = Json::Object({{"systemLanguage", scenario.language}}),
            .scene = scenario.Setting("scene").value_or("TitleScene")});
    // The pictures are kept only for scripts/contact-sheet.
    const char* kept = std::getenv("TRUNDLE_SHOTS");
    const Files::Path shots = (kept ? kept : folder.Path()) / scenario.name / scenario.language;
    // The line break in the pattern limits the change to commands at the start of a line. "shot
    // end.png" then writes into the folder of this scenario and language, so that the two
    // languages do not overwrite each other.
    Do(ReplaceAll(scenario.script, "\nshot ", "\nshot " + shots.string() + "/"));
}

INSTANTIATE_TEST_SUITE_P(Each, Scenarios, testing::ValuesIn(AllScenarios()), testing::PrintToStringParamName());

} // namespace
