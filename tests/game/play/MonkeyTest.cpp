// A short run by default. scripts/soak sets TRUNDLE_MONKEY_FRAMES and TRUNDLE_MONKEY_SEED for the long ones.

#include "tools/pilot/Monkey.h"

#include "engine/core/Strings.h"
#include "foundation/popups/UILoadingPopup.h"
#include "standin/server/Server.h"
#include "tests/game/play/Complaints.h"
#include "tests/game/support/GameTest.h"
#include "tools/pilot/WayHome.h"

#include <cstdlib>

namespace {

int FromEnvironment(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? ParseNumber<int>(value).value() : otherwise;
}

class Monkeying : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // The pilot has every command answered within a frame. Losing answers keeps some in flight for a few more, and
    // now and then brings up the network alert.
    void LoseAnswers()
    {
        pilot->GetGame().Server()->SetFaultHook(
            [random = std::mt19937(seed + ++rounds)](const standin::Exchange& exchange) mutable {
                const bool isLost = !exchange.command.empty() && random() % 5 < 2;
                return standin::Fault{isLost ? standin::Fault::LoseAnswer : standin::Fault::None};
            });
    }

    // No screen opens the boss raid, so the third round of every four starts the game in it.
    void PlayAndGoHome(pilot::Monkey& monkey, int frames)
    {
        if (rounds % 4 == 2) {
            options.scene = "BossRaid";
            Relaunch();
            options.scene = "TitleScene";
            FailOnComplaints();
        }
        LoseAnswers();
        monkey.Play(*pilot, frames);
        if (Application::Instance().IsQuitRequested()) {
            Relaunch();
            return FailOnComplaints();
        }
        pilot->GetGame().Server()->SetFaultHook({});
        pilot::FindWayHome(*pilot);
        ExpectServerAgrees();
    }

    const unsigned seed = FromEnvironment("TRUNDLE_MONKEY_SEED", 1);
    unsigned rounds = 0;
};

TEST_P(Monkeying, BreaksNothingAndCanAlwaysGoHome)
{
    constexpr int FramesBetweenChecks = 1000;
    const int frames = FromEnvironment("TRUNDLE_MONKEY_FRAMES", 3000);
    Launch({.player = GetParam() == "new" ? Json() : Json(GetParam()),
            .settings = Json::Object({{"systemLanguage", seed % 2 == 1 ? "en" : "ko"}}),
            .seed = seed});
    FailOnComplaints();

    pilot::Monkey monkey(seed);
    while (monkey.FramesPlayed() < frames) {
        PlayAndGoHome(monkey, FramesBetweenChecks);
        ASSERT_FALSE(HasFailure()) << "by frame " << monkey.FramesPlayed();
    }
    fmt::print("{} frames, {} things within reach; the longest stay, of {} frames, on {}\n", monkey.FramesPlayed(),
               monkey.Reach(), monkey.LongestStay().first, monkey.LongestStay().second);
    for (const auto& [place, frames] : monkey.Places())
        fmt::print("  {:<32} {:>6} frames\n", place, frames);
}

INSTANTIATE_TEST_SUITE_P(Players, Monkeying, testing::Values("new", "midgame", "endgame"),
                         [](const auto& player) { return player.param; });

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, FailsWhenItIsKeptOnAScreenThatItCannotLeave)
{
    Launch({.player = "midgame"});
    EnterTown();
    // Nothing but the network can close it.
    pilot->Open(UILoadingPopup::Path);
    pilot::Monkey monkey(1);
    EXPECT_THAT([&] { monkey.Play(*pilot, 45 * 90); },
                testing::ThrowsMessage<pilot::Failure>(testing::HasSubstr("[TownMainView, UILoadingPopup]")));
    EXPECT_LT(monkey.FramesPlayed(), 45 * 90);
}

} // namespace
