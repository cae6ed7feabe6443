#pragma once

// The tests of content that reads but that the game cannot use: a content server publishes the game's tables with some
// changed by hand, beside a game server that goes by the game's own.

#include "tests/game/support/PublishedTables.h"
#include "tests/game/title/TitleTest.h"

class DamagedContentTest : public TitleTest {
protected:
    // A player who has the game's own content comes to the town by way of the update.
    void Arrive(Json player)
    {
        Launch({.player = std::move(player), .publishedContent = published.Folder()});
        Tap("UpdatePopUpView.confirmBtn");
        EnterTown();
        Do("until gone UILoadingPopup");
    }

    // The damaged table goes, the alert ends the game, and the next start fetches that table again.
    void ExpectDataAlert(std::string_view table)
    {
        CloseAlert("ERROR_DATA_DES");
        EXPECT_TRUE(HasQuit());
        Relaunch();
        Tap("UpdatePopUpView.confirmBtn");
        const std::string file = std::string(table) + ".bytes";
        pilot->Until([&] { return Requests(file) == 1; }, file);
        Do("seconds 2");
        EXPECT_EQ(Requests(".bytes"), 1);
    }

    PublishedTables published{folder.Path() / "published"};
};
