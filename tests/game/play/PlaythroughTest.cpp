/*
 * Plays the main quests in order from a new player to quest 25, with a single journal gathering
 * figures over the whole run. After every fifth quest the game is relaunched and the player's
 * state is compared across the login. The totals are judged at the end: no waiting for energy, and
 * no long repeats.
 */
#include "engine/core/Time.h"
#include "gamestate/quests/QuestController.h"
#include "tests/game/play/Complaints.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/PlayerState.h"
#include "tools/pilot/QuestPlayer.h"
#include "tools/pilot/WayHome.h"

#include <fmt/ranges.h>

namespace {

using Playthrough = GameTest;

TEST_F(Playthrough, ANewPlayerFinishesTheMainQuestsByPointerAlone)
{
    constexpr int Quests = 25;
    constexpr int QuestsPerLaunch = 5;
    Launch({});
    FailOnComplaints();
    pilot::FindWayHome(*pilot);

    pilot::Journal journal;
    double seconds = 0;
    for (int order = 1; order <= Quests; ++order) {
        SCOPED_TRACE(testing::Message() << "quest " << order);
        ASSERT_EQ(QuestController().GetCurrentQuestOrder(), order);
        pilot::QuestPlayer(*pilot, journal).FinishQuest();
        if (order % QuestsPerLaunch == 0) {
            const PlayerState held = PlayerState::Capture();
            // Read before the relaunch, as the sum counts on the clock starting anew with each
            // launch. 25 is a multiple of 5, so the last reading comes after the last quest.
            seconds += Time::Real();
            Relaunch();
            FailOnComplaints();
            pilot->Until("TitleView.startBtn");
            // Compared at the title, before the way home can change anything.
            held.ExpectSameIn(PlayerState::Capture());
            pilot::FindWayHome(*pilot);
        }
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_FALSE(QuestController().GetMainQuestInfo());

    fmt::print("{:.0f} s of play, {:.0f} s of it riding and {:.0f} s waiting for energy; {} crafts\n"
               "runs {}; {} lost, {} for gold alone\n",
               seconds, journal.secondsRidden, journal.secondsWaitedForEnergy, journal.crafts, journal.runs,
               journal.runsLost, journal.runsForGold);
    // The line is meant to be played in one sitting, and without grinding.
    EXPECT_EQ(journal.secondsWaitedForEnergy, 0);
    EXPECT_THAT(journal.runs, testing::Each(testing::Pair(testing::_, testing::Le(5))));
}

} // namespace
