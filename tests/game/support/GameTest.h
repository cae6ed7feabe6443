#pragma once

// The base of the tests that play the whole game through the pilot. A test fails if it leaves a content fault.

#include "engine/platform/TempFolder.h"
#include "tools/pilot/Pilot.h"

#include <gmock/gmock.h>

#include <optional>

class GameTest : public testing::Test {
protected:
    struct Setup {
        // A prepared player's name, or a description as in tests/players; null for a new device.
        Json player;
        // Overrides of config/settings.json.
        Json settings = Json::Object({{"systemLanguage", "en"}});
        std::string scene = "TitleScene";
        std::uint64_t seed = 1;
        // What the server publishes as content, when not the game's own.
        std::filesystem::path publishedContent;
    };

    void Launch(const Setup& setup);
    // Quits, and launches again on the same data folder.
    void Relaunch();
    void Quit();
    // Runs pilot commands, one a line.
    void Do(std::string_view script);
    // From the title, by its start button and past the daily reward and the introduction, for a player who logs in by
    // himself.
    void EnterTown();
    // Restarts at the title, expects the login to give all that the client held before it, and enters the town again.
    void ExpectServerAgrees();

    void TearDown() override { Quit(); }

    TempFolder folder;
    pilot::Options options;
    std::optional<pilot::Pilot> pilot;
};
