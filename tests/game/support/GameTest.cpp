/*
 * Starts, restarts and stops the game for a test, and brings it from the title to the town. Launch
 * turns the setup into options and files in the test's folder; Relaunch builds a new pilot from
 * those same options, so it meets the data that the last run left.
 */
#include "tests/game/support/GameTest.h"

#include "engine/core/ContentFaults.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "foundation/scenes/MVSceneManager.h"
#include "tests/game/support/PlayerState.h"
#include "tools/pilot/Commands.h"

void GameTest::Launch(const Setup& setup)
{
    options.data = folder.Path() / "data";
    options.scene = setup.scene;
    options.seed = setup.seed;
    options.publishedContent = setup.publishedContent;
    options.settings = folder.Path() / "settings.json";
    Files::Write(options.settings, setup.settings.Dump());
    if (setup.player.IsObject()) {
        options.player = folder.Path() / "player.json";
        Files::Write(options.player, setup.player.Dump());
    } else if (setup.player.IsString()) {
        options.player = setup.player.AsString();
    }
    Relaunch();
}

void GameTest::Relaunch()
{
    Quit();
    pilot.emplace(options);
}

void GameTest::Quit()
{
    // The faults are checked while the game still runs. Without a pilot nothing happens, so
    // TearDown may follow a test that has quit.
    if (pilot) {
        EXPECT_THAT(ContentFaults::List(), testing::IsEmpty());
        pilot.reset();
    }
}

void GameTest::Do(std::string_view script)
{
    pilot::RunScript(*pilot, script);
}

void GameTest::EnterTown()
{
    Do("until TitleView.startBtn \n tap TitleView.startBtn");
    // The condition also acts: while a daily reward is on top, each check sends a back key.
    pilot->Until(
        [this] {
            if (Scenes::Instance().ActiveName() == "TownScene")
                return true;
            if (const auto popups = pilot->Popups(); !popups.empty() && popups.back().starts_with("DailyReward"))
                pilot->Back();
            return false;
        },
        "the town");
    pilot->UntilScene("TownScene");
    if (pilot::Target::Find("DialogPopup"))
        Do("back \n until QuestNewPopup \n back");
}

void GameTest::ExpectServerAgrees()
{
    pilot->UntilGone("UILoadingPopup");
    // Captured once loading has ended, since a pending answer could still change the state.
    const PlayerState held = PlayerState::Capture();
    MVSceneManager::Instance().RestartGameGoMainTitle();
    pilot->UntilScene("TitleScene");
    pilot->Until("TitleView.startBtn");
    held.ExpectSameIn(PlayerState::Capture());
    EnterTown();
}
