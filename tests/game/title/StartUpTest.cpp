/*
 * Follows the title from the splashes through the connection check, the SDK's start and the
 * content download, up to the login. A test launches with or without a player and breaks one step,
 * through Refuse, Fail or a damaged file on disk. It then checks whether the game asks again,
 * starts the title over or quits. Request counts show which steps were repeated or skipped, and
 * they start from zero at each launch.
 */
#include "engine/platform/Files.h"
#include "foundation/updater/DLCBuilder.h"
#include "tests/game/title/TitleTest.h"

#include <fmt/format.h>

namespace {

using StartUp = TitleTest;
using testing::ElementsAre;
using testing::HasSubstr;

// The size of everything that the content server lists, and the number of files.
std::pair<double, std::size_t> PublishedContent()
{
    // Reads the manifest that the content server publishes, so the expected figures follow the
    // content instead of being written into the test.
    const Files::Path content = Files::ResourceFolder() / "content";
    const DLCVersion manifest = DLCBuilder::ReadFromJson(content / "version");
    double megabytes = 0;
    for (const DLCFile& file : manifest.files)
        megabytes += static_cast<double>(Files::Size(content / file.name).value()) / 1024 / 1024;
    return {megabytes, manifest.files.size()};
}

TEST_F(StartUp, ANewDeviceSeesTheSplashesAndDownloadsTheContentOnce)
{
    Launch({});
    Do("until TitleView.brovikSplash");
    EXPECT_FALSE(IsShown("TitleView.titleObject"));
    // Back is pressed during the splashes and again on the update panel, and must close neither.
    Do("back \n until UpdatePopUpView.confirmBtn \n back");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TitleView"));

    const auto [megabytes, files] = PublishedContent();
    EXPECT_THAT(pilot->Text("UpdatePopUpView.UpdateSize"), HasSubstr(fmt::format("{:.2f} MB", megabytes)));
    EXPECT_THAT(pilot->Text("TitleView.labelVersion"), testing::MatchesRegex("v 1.0.5 [0-9]+"));
    // A few frames catch the download while it is still running; the checks of its progress below
    // depend on that.
    Do("tap UpdatePopUpView.confirmBtn \n frames 4 \n expect TitleView.labelLoadDesc Download");
    EXPECT_TRUE(IsShown("TitleView.downProgress"));
    EXPECT_GT(pilot->Get("TitleView.downProgressCount")["value"].AsNumber(), 0);
    EXPECT_THAT(pilot->Text("TitleView.downCountLabel"), testing::EndsWith(fmt::format(" / {}", files)));
    // The pattern wants a dot and two more characters before the unit, as in "1.50MB / 3.20MB".
    EXPECT_THAT(pilot->Text("TitleView.downLabel"), testing::MatchesRegex("[0-9]+\\...MB / [0-9]+\\...MB"));
    Do("until TitleView.guestLoginBtn");
    EXPECT_FALSE(IsShown("TitleView.downProgress"));
    EXPECT_EQ(Requests("tb_itemlist.bytes"), 1);

    Relaunch();
    Do("until TitleView.guestLoginBtn");
    EXPECT_EQ(Requests(".bytes"), 0);
}

TEST_F(StartUp, TheConnectionIsCheckedAgainWithoutTheSplashes)
{
    Launch({.settings = Json::Object({{"systemLanguage", "ko"}})});
    // Of the three checks counted at the end, two fail and bring up the alert. The refusal is
    // lifted before the second alert is closed, so the third passes.
    Refuse("check.php");
    CloseAlert("ERROR_TEMPORARY");
    Do("until CommonAlertPopUp");
    EXPECT_EQ(MV::Language::TextLoader::Language(), "ko");
    Refuse({});
    CloseAlert("ERROR_TEMPORARY");
    // The tight limit on this wait is what would catch the splashes being played again.
    pilot->Until([this] { return IsShown("TitleView.UpdateConfirm"); }, "the update panel", 1);
    EXPECT_EQ(Requests("check.php"), 3);
}

TEST_F(StartUp, AFailureOfTheSdkQuits)
{
    for (const char* call : {"Auth.initialize", "Auth.checkMaintenance", "Auth.login"}) {
        SCOPED_TRACE(call);
        Launch({.player = Regular()});
        // Set after the launch, while the flow has yet to reach the call.
        Sdk().Fail(call, CorvResult::NETWORK);
        // The extra second would let a second alert or a later step show itself.
        Do("until CommonAlertPopUp \n seconds 1");
        EXPECT_THAT(pilot->Popups(), ElementsAre("TitleView", "CommonAlertPopUp"));
        CloseAlert("ERROR_CORV_DES");
        EXPECT_TRUE(HasQuit());
        EXPECT_EQ(Requests("Login"), 0);
    }
}

TEST_F(StartUp, WithoutAContentAddressTheTitleStartsOver)
{
    Launch({.player = Regular()});
    Refuse("GetCdnInfo");
    Do("until NetworkAlertPopUp.resetButton");
    EXPECT_EQ(pilot->Text("NetworkAlertPopUp.labelBody"), ShownText("ERROR_DATA_DES"));
    EXPECT_FALSE(IsShown("TitleView.labelVersion"));
    // Has to come before the reset, or the new round would be refused as well. Unlike a missing
    // manifest, this failure does not quit.
    Refuse({});
    Do("tap NetworkAlertPopUp.resetButton \n until TitleView.brovikSplash \n until TitleView.startBtn");
}

TEST_F(StartUp, WithoutAManifestTheGameQuits)
{
    Launch({});
    Refuse("/version");
    CloseAlert("ERROR_DATA_DES");
    EXPECT_TRUE(HasQuit());
}

TEST_F(StartUp, AFailedDownloadIsOfferedAgainAndResumes)
{
    Launch({});
    Refuse("tb_itemlist.bytes");
    Tap("UpdatePopUpView.confirmBtn");
    // The same panel comes back with the network error in place of the size.
    Do("until UpdatePopUpView.confirmBtn");
    EXPECT_EQ(pilot->Text("UpdatePopUpView.UpdateSize"), ShownText("ERROR_NETWORK_CONNECT_DES"));

    Tap("UpdatePopUpView.closeBtn");
    // Cancelling the exit leaves the offer standing, so the download can be tried again.
    Tap("SdkDialog.cancelButton");
    Refuse({});
    Tap("UpdatePopUpView.confirmBtn");
    Do("until TitleView.guestLoginBtn");
    // Two requests are the refused one and its repeat. The other table was fetched once, so files
    // that had arrived were kept.
    EXPECT_EQ(Requests("tb_itemlist.bytes"), 2);
    EXPECT_EQ(Requests("tb_charlevel.bytes"), 1);
}

TEST_F(StartUp, DecliningTheDownloadQuitsThroughEitherExitDialog)
{
    Launch({});
    Tap("UpdatePopUpView.closeBtn");
    Tap("SdkDialog.okButton");
    pilot->Until(HasQuit, "the end", 1);

    Relaunch();
    // Without the SDK's exit dialog the game shows its own alert. Two failures are needed because
    // the close button is pressed twice: the first alert is declined, the second accepted.
    Sdk().Fail("Promotion.showExit", CorvResult::NOT_SUPPORTED, 2);
    Tap("UpdatePopUpView.closeBtn");
    Tap("CommonAlertPopUp.anotherButton");
    Tap("UpdatePopUpView.closeBtn");
    CloseAlert("COM_EXIT");
    EXPECT_TRUE(HasQuit());
}

TEST_F(StartUp, ADamagedDownloadIsFetchedAgainAtTheNextStart)
{
    for (const char* file : {"tb_itemlist.bytes", "tb_text_en.bytes", "tb_dailyreward.bytes"}) {
        SCOPED_TRACE(file);
        Launch({.player = Regular()});
        Quit();
        // Written after the quit, so that the next launch finds the damage on disk.
        Files::Write(options.data / "files" / file, "damaged");

        Relaunch();
        CloseAlert("ERROR_DATA_DES");
        EXPECT_TRUE(HasQuit());
        EXPECT_EQ(Requests("Login"), 0);

        Relaunch();
        Tap("UpdatePopUpView.confirmBtn");
        Do("until TitleView.startBtn");
        // The first relaunch reports the damage and quits; the second offers the download and
        // fetches one file, leaving the intact ones alone.
        EXPECT_EQ(Requests(".bytes"), 1);
    }
}

TEST_F(StartUp, TheEditorSkipsThePlatform)
{
    Launch({.player = Regular(), .settings = Json::Object({{"platform", "editor"}})});
    // Any of these failures would quit the game on a device, so reaching the town shows that the
    // calls do not matter here.
    for (const char* call : {"Auth.initialize", "Auth.checkMaintenance", "Auth.login"})
        Sdk().Fail(call, CorvResult::UNKNOWN);
    EnterTown();
    EXPECT_EQ(Requests("check.php"), 0);
}

} // namespace
