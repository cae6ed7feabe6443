// What the pilot refuses and what it reports, which the scripts that pass cannot show.

#include "engine/core/ContentFaults.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/Files.h"
#include "tests/game/support/GameTest.h"
#include "tools/pilot/Commands.h"

#include <fmt/format.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Tests commands in two ways: Answer carries out one line inside this process, on the pilot that
// Launch started, while RunProgram starts the separate executable and sees only its exit status
// and output.
class PilotTest : public GameTest {
protected:
    Json Answer(std::string_view line) { return pilot::Execute(*pilot, line); }

    // Runs the program on a script, and answers whether it succeeded; `printed` gets its standard output.
    bool RunProgram(std::string_view arguments, std::string_view script)
    {
        const Files::Path program = Files::ResourceFolder() / "../../bin/trundle-pilot";
        // Replaces the script of an earlier run, as both the script and the output have fixed
        // names in the test's folder.
        Files::Write(folder.Path() / "script", script);
        // Changes into the folder first, so that relative names in a script, such as that of a
        // picture, end up there too.
        const std::string command =
            fmt::format("cd '{}' && '{}' {} script >out", folder.Path().string(), program.string(), arguments);
        // Nonzero also when the folder cannot be entered, as && then skips the program.
        const int status = std::system(command.c_str());
        printed = Files::Read(folder.Path() / "out").value();
        return status == 0;
    }

    std::string printed;
};

TEST_F(PilotTest, ACommandThatCannotBeCarriedOutSaysWhy)
{
    Launch({.scene = "Gallery"});
    // Waits for the pop-up's button before the cases start, because some of them depend on a
    // pop-up lying over the scene.
    Do("open Prefab/ScenePrefab/Common/UIBasicPopUp \n until CommonAlertPopUp.closeButton");
    const std::pair<std::string, std::string> cases[] = {{"jump", R"(no command "jump")"},
                                                         {"tap", "incomplete"},
                                                         {"shot", "file name"},
                                                         {"frames -1", R"("-1" is not a number)"},
                                                         {"tap Nothing", R"(no class "Nothing")"},
                                                         {"get Slider.knob", R"(no field "knob")"},
                                                         {"get Toggle[99]", "not in the scene"},
                                                         {"tap UIRoot/upgrade", "would hit"},
                                                         {"tap UIRoot/sound/mark", "not shown"},
                                                         {"type hello", "focus"},
                                                         {"expect UIRoot/sell Buy", R"(reads "Sell")"},
                                                         {"until UIRoot/upgrade", "waited 120 s"}};
    // A refusal comes back as an answer with "ok" false and a reason, and does not end the
    // session, so all the cases can share one launch. Only a part of each reason is compared.
    for (const auto& [line, reason] : cases) {
        const Json answer = Answer(line);
        EXPECT_EQ(answer["ok"], Json(false)) << line;
        EXPECT_THAT(FromJson<std::string>(answer["error"]), HasSubstr(reason)) << line;
    }
}

TEST_F(PilotTest, ItTellsWhatIsOnTheScreen)
{
    Launch({.scene = "Gallery"});
    // Until the pages are laid out and the window has sprung open.
    Do("seconds 1");
    // These commands put their list under a key equal to their own name, so one word serves both
    // to ask and to read.
    const auto list = [this](std::string_view key) { return FromJson<std::vector<std::string>>(Answer(key)[key]); };
    const Json sell = Answer("get UIRoot/sell");
    EXPECT_EQ(sell["visible"], Json(true));
    EXPECT_EQ(sell["enabled"], Json(false));
    EXPECT_EQ(sell["text"], Json("Sell"));
    EXPECT_EQ(sell["position"], Json(Json::Array{86, -254}));
    EXPECT_EQ(Answer("get UIRoot/hp")["sprite"], Json("icon_hp"));
    // Needs the F: as a double, 0.72F is about 0.72000003, which is not equal to 0.72.
    EXPECT_EQ(Answer("get UIRoot/hpBar")["value"], Json(0.72F));
    EXPECT_THAT(list("labels"), testing::AllOf(Contains("5/3"), testing::Not(Contains("Siding 0"))));

    Do("open Prefab/ScenePrefab/Common/UIBasicPopUp");
    EXPECT_THAT(list("popups"), ElementsAre("CommonAlertPopUp"));
    // Besides being refused, the command leaves a fault that names what was missing, which the
    // next line looks for.
    EXPECT_EQ(Answer("open Nowhere")["ok"], Json(false));
    EXPECT_THAT(list("faults"), ElementsAre(HasSubstr("Nowhere")));
    // Removes the fault provoked here on purpose, so that it does not stay for whatever looks at
    // the faults next.
    ContentFaults::Clear();
}

TEST_F(PilotTest, ASkipPassesRealTimeAndHardlyAnyGameTime)
{
    Launch({.scene = "Empty"});
    const double real = Time::Real();
    const double game = Time::Game();
    // The 45 frames make up one second, so real time has to move by 1 + 3600 = 3601 seconds.
    Do("frames 45 \n skip 3600");
    EXPECT_NEAR(Time::Real() - real, 3601, 0.05);
    // The skipped hour adds no more than MaxDelta to game time, on top of the one second from the
    // 45 frames.
    EXPECT_NEAR(Time::Game() - game, 1 + Time::MaxDelta, 0.001);
}

TEST_F(PilotTest, AScriptIsAnsweredLineByLineUpToItsFirstFailure)
{
    // Of the five lines, the remark and the empty one get no answer, "popups" succeeds and "jump"
    // fails. "frames 1" is not reached, which leaves two lines of output and a failing exit
    // status.
    EXPECT_FALSE(RunProgram("--scene Empty", "# A remark.\n\npopups\njump\nframes 1\n"));
    EXPECT_THAT(Split(Trim(printed), "\n"),
                ElementsAre(R"({"ok":true,"popups":[]})", R"({"ok":false,"error":"there is no command \"jump\""})"));
}

TEST_F(PilotTest, OneSeedGivesOneRun)
{
    // Returns the picture's bytes, not its path, because the second run writes to the same file.
    const auto picture = [this] {
        EXPECT_TRUE(RunProgram("--seed 7 --scene BossRaid --window 320x180",
                               "until BossRaidScene\npress DungeonKeyListener\nseconds 3.3\nshot end.png"));
        return Files::Read(folder.Path() / "end.png").value();
    };
    const std::string first = picture();
    // Compares byte for byte. EXPECT_TRUE keeps a failure from printing the contents of two
    // pictures, as EXPECT_EQ would.
    EXPECT_TRUE(picture() == first);
}

} // namespace
