// The game is killed at a write, or the write fails: the next start recovers by itself.

#include "tests/game/disk/DiskFault.h"

#include "engine/platform/Files.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/updater/DLCBuilder.h"
#include "tests/game/support/GameTest.h"

#include <fmt/format.h>

#include <climits>
#include <csignal>

namespace {

// False both for a button that doesn't exist and for one that isn't ready, so it can be polled
// while screens change.
bool Offers(std::string_view button)
{
    const auto found = pilot::Target::Find(button);
    return found && found->IsReady();
}

class DiskFaultTest : public GameTest, public testing::WithParamInterface<Mishap> {
protected:
    // Plays, and ends the game: by the fault, in a process of its own, or by quitting.
    void Suffer(int number, const Files::Path& pathStart, const std::function<void()>& play)
    {
        const auto run = [&] {
            // Lives until the game has quit, so writes made on quitting meet it too.
            const DiskFault fault(GetParam(), number, pathStart);
            play();
            // When the fault should kill, this line is reached only if it missed; the process then
            // ends without the signal and EXPECT_EXIT fails.
            EXPECT_TRUE(fault.HasStruck());
            Quit();
        };
        if (!DiskFault::Kills(GetParam()))
            return run();
        // Runs in a child process: what it did to the disk stays for the test to find, but nothing
        // it changed in memory does.
        EXPECT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");
    }

    Files::Path Data() const { return folder.Path() / "data"; }
    Files::Path Downloads() const { return Data() / "files"; }

    // From the splash to the login buttons, or to an alert or the offer to try again. Says whether it got there.
    bool Download()
    {
        const auto stops = [] {
            return Offers("TitleView.guestLoginBtn") || Offers("UpdatePopUpView.confirmBtn") ||
                   Offers("CommonAlertPopUp.closeButton");
        };
        pilot->SetFrameRate(10);
        pilot->Until(stops, "the update");
        if (Offers("UpdatePopUpView.confirmBtn")) {
            pilot->Tap("UpdatePopUpView.confirmBtn");
            // The same stops end this wait, so a renewed offer to try again ends it as well, and
            // the result is false.
            pilot->Until(stops, "the end of the update");
        }
        return Offers("TitleView.guestLoginBtn");
    }

    void ExpectAllContent() const
    {
        const Files::Path served = Files::ResourceFolder() / "content";
        const DLCVersion manifest = DLCBuilder::ReadFromJson(served / DLCBuilder::fileName);
        // Both manifests are read and written again before they are compared, so differences in
        // layout don't matter.
        EXPECT_EQ(WriteJson(DLCBuilder::ReadFromJson(Downloads() / DLCBuilder::LogName)).Dump(),
                  WriteJson(manifest).Dump());
        for (const DLCFile& file : manifest.files)
            EXPECT_TRUE(Files::Read(Downloads() / file.name) == Files::Read(served / file.name)) << file.name;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Downloads()))
            EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
};

TEST_P(DiskFaultTest, AtAWriteOfTheFirstDownload)
{
    int writes = 0;
    {
        // A number that is never reached makes this a mere counter. It counts writes or renames,
        // according to the kind, and its block ends before Suffer sets up a fault of its own.
        const DiskFault counter(GetParam(), INT_MAX, Downloads());
        Launch({});
        ASSERT_TRUE(Download());
        Quit();
        writes = counter.Calls();
    }

    // The manifest, the three writes for the first file and for the last, and the version. scripts/soak tries them all.
    constexpr int AtEachEnd = 4;
    const bool triesAll = std::getenv("TRUNDLE_SOAK") != nullptr;
    for (int number = 0; number < writes && !HasFailure(); ++number) {
        // With 20 calls it tries 0 to 3 and 16 to 19.
        if (!triesAll && number >= AtEachEnd && number < writes - AtEachEnd)
            continue;
        SCOPED_TRACE(fmt::format("write {} of {}", number, writes));
        // Starts from an empty folder, so that the calls come in the same order as when they were
        // counted.
        std::filesystem::remove_all(Downloads());
        Suffer(number, Downloads(), [this] {
            Relaunch();
            // The result is ignored, since a failed write may well end in an alert.
            Download();
        });

        Relaunch();
        EXPECT_TRUE(Download());
        Quit();
        ExpectAllContent();
    }
    // More than 8 calls are needed for the two ends not to overlap.
    ASSERT_GT(writes, 2 * AtEachEnd);
}

TEST_P(DiskFaultTest, AtTheWriteOfTheOptions)
{
    using enum PlayerOption::Option;
    const auto choose = [this](const char* language, const char* sound) {
        Relaunch();
        PlayerOption::SetOption(Lang, language);
        PlayerOption::SetOption(Sound, sound);
        PlayerOption::TrySave();
    };
    const auto atNextStart = [this] {
        Relaunch();
        std::string stored = PlayerOption::GetOption(Lang) + " " + PlayerOption::GetOption(Sound);
        Quit();
        return stored;
    };
    Launch({});
    Quit();

    // The fault matches by the start of the path, so a file beside this one whose name begins with
    // the same text counts too.
    const Files::Path file = Downloads() / PlayerOption::FileName;
    // Nothing has been chosen before, so the defaults must come back whole: "ko on" would mean a
    // half-saved file.
    Suffer(0, file, [&] { choose("ko", "off"); });
    EXPECT_EQ(atNextStart(), "en on");
    choose("ko", "off");
    EXPECT_EQ(atNextStart(), "ko off");
    // Now there is an older choice on the disk, and it must outlive the failed save.
    Suffer(0, file, [&] { choose("en", "on"); });
    EXPECT_EQ(atNextStart(), "ko off");
}

INSTANTIATE_TEST_SUITE_P(, DiskFaultTest,
                         testing::Values(Mishap::KillInWrite, Mishap::KillBeforeRename, Mishap::FullDisk,
                                         Mishap::FailedRename),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
