/*
 * Runs the updater against a local HTTPS server, from the manifest to the files on disk. Publish
 * serves a manifest and its files, Check starts a fresh updater screen and fetches the manifest,
 * and Confirm taps the panel and reports which files were requested. Confirm needs a Check that
 * succeeded and found something to fetch, as the panel is opened only then. The tests share the
 * server's request list and the data folder, with its log of what is installed, across the
 * simulated starts within one test.
 */
#include "engine/data/Json.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "foundation/text/Texts.h"
#include "foundation/updater/DLCBuilder.h"
#include "foundation/updater/DLCDownloader.h"
#include "tests/foundation/FoundationTest.h"
#include "tests/support/HttpsServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Content = std::vector<std::pair<std::string, std::string>>;

// Five files count for this platform, as ios/a is left out. Their sizes are 5 + 6 + 5 + 6 + 0 = 22
// bytes.
const Content FiveFiles{{"android/a", "first"},  {"android/b", "second"}, {"c.bytes", "third"},
                        {"deep/er/d", "fourth"}, {"empty", ""},           {"ios/a", "not ours"}};

// A base class and not a member, because bases are built in order: the server must exist before
// FoundationTest sets up the platform with its CA file, and it must outlive that base as well.
struct WithServer {
    HttpsServer server;
};

class Updater : protected WithServer, public FoundationTest {
protected:
    Updater() : FoundationTest([this](Platform& platform) { platform.caFile = server.CaFile(); }) {}

    // Serving a path again replaces its earlier answer, so a test can publish a new version or
    // mend a file that it had made faulty. The sizes and hashes are taken from the very bytes
    // served.
    void Publish(int version, const Content& content)
    {
        DLCVersion manifest;
        manifest.SetVersion(version);
        for (const auto& [name, bytes] : content) {
            manifest.files.push_back({name, std::ssize(bytes), DLCBuilder::GetMD5Hash(bytes)});
            server.Serve("/cdn/" + name, {bytes});
        }
        server.Serve("/cdn/version", {WriteJson(manifest).Dump()});
    }

    // What the title does at every start, up to the player's confirmation. False when the manifest fetch fails.
    bool Check()
    {
        // Each check stands for a new start, so the screen of the one before has to go, and with
        // it what it kept in memory.
        if (updater)
            updater->GetObject().Destroy();
        updater =
            MVResource::Load("Foundation/UpdaterScreen")->Instantiate<DLCDownloader>(&UIRoot::Instance().GetObject());
        // Empty until one of the two callbacks has run, which tells a fetch still under way from
        // one that failed.
        std::optional<bool> fetched;
        updater->StartRoutine(updater->GetDLCVersion([&] { fetched = true; },
                                                     [&](const std::string&) { fetched = false; }, server.Url("/cdn")));
        EXPECT_TRUE(app.RunUntil([&] { return fetched.has_value(); }));
        // With the same version the panel stays closed, and the check still counts as a success.
        if (fetched == true && !updater->IsSameVersion()) {
            updater->DLCFileCount();
            updater->UpdateConfirm->SetActive(true);
            updater->UpdateConfirm->SetInfo(
                static_cast<float>(updater->AllFileSize()),
                [this] { updater->StartRoutine(updater->DLCDownload([this] { finished = true; })); }, {});
        }
        return fetched == true;
    }

    // Taps the panel's button, and answers the files that were asked for until the pass ended.
    std::vector<std::string> Confirm()
    {
        finished = false;
        // The server keeps its requests for the whole test, the manifest's among them. Only those
        // after this point belong to the pass.
        const std::size_t before = server.Requests().size();
        Tap(updater->GetObject(), "confirmBtn");
        // A pass ends when it completes, or when a failure brings the panel back. The tap has to
        // hide the panel first, or this wait would be over at once.
        EXPECT_TRUE(app.RunUntil([&] { return finished || updater->UpdateConfirm->GetObject().IsActive(); }));
        std::vector<std::string> names;
        for (const HttpsServer::Request& request : server.Requests())
            names.push_back(request.path.substr(std::string_view("/cdn/").size()));
        return {names.begin() + static_cast<int>(before), names.end()};
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void Install(int version, const Content& content)
    {
        Publish(version, content);
        ASSERT_TRUE(Check());
        Confirm();
        ASSERT_TRUE(finished);
    }

    Ref<DLCDownloader> updater;
    bool finished = false;
};

TEST_F(Updater, FetchesEverythingAtTheFirstStartAndThenOnlyWhatChanged)
{
    Publish(105, FiveFiles);
    ASSERT_TRUE(Check());
    EXPECT_EQ(updater->FileCount(), 5);
    EXPECT_EQ(updater->AllFileSize(), 22);
    EXPECT_THAT(Confirm(), ElementsAre("android/a", "android/b", "c.bytes", "deep/er/d", "empty"));
    EXPECT_TRUE(finished);
    EXPECT_EQ(Files::Read(DataFile("deep/er/d")), "fourth");
    // The log is the manifest behind a UTF-8 byte order mark. Version 105 gives the folder name
    // 01_05.
    EXPECT_THAT(*Files::Read(DataFile("log")),
                testing::StartsWith("\xEF\xBB\xBF{\"Version\":105,\"dir\":\"01_05\",\"files\":[{\"name\":\"android/a\","
                                    "\"size\":5,\"hash\":\"8B04D5E3775D298E78455EFC5CA404D5\"},"));

    ASSERT_TRUE(Check());
    EXPECT_TRUE(updater->IsSameVersion());

    Content changed = FiveFiles;
    // As long as "first", so only the hash can tell that it changed.
    changed[0].second = "FIRST";
    changed[2].second = "third, longer";
    Publish(106, changed);
    // The manifest's entry for this file is the same as before. It is fetched again because it is
    // gone from the disk.
    Files::Remove(DataFile("empty"));
    ASSERT_TRUE(Check());
    EXPECT_THAT(Confirm(), ElementsAre("android/a", "c.bytes", "empty"));
    EXPECT_EQ(Files::Read(DataFile("android/a")), "FIRST");
    EXPECT_THAT(ContentFaults::List(), IsEmpty());
}

TEST_F(Updater, ResumesAtTheFileThatFailed)
{
    Publish(1, FiveFiles);
    // Replaces the good answer that Publish has just set up.
    server.Serve("/cdn/c.bytes", {.body = "third", .fault = HttpsServer::Fault::Drop});
    ASSERT_TRUE(Check());
    EXPECT_THAT(Confirm(), ElementsAre("android/a", "android/b", "c.bytes"));
    EXPECT_FALSE(finished);
    // Two files have arrived. The third is counted although it failed.
    EXPECT_EQ(updater->FileReceived(), 3);
    EXPECT_EQ(LabelText(updater->GetObject(), "UpdateSize"), TextOf("ERROR_NETWORK_CONNECT_DES"));

    // From the panel, and after a new start.
    EXPECT_THAT(Confirm(), ElementsAre("c.bytes"));
    // Mends c.bytes. The version was never completed, yet the two files that arrived are kept, so
    // 5 - 2 = 3 remain for the new start.
    Publish(1, FiveFiles);
    ASSERT_TRUE(Check());
    EXPECT_EQ(updater->FileCount(), 3);
    EXPECT_THAT(Confirm(), ElementsAre("c.bytes", "deep/er/d", "empty"));
    EXPECT_TRUE(finished);
}

TEST_F(Updater, KeepsTheOldFileUnlessTheNewOneIsTheManifests)
{
    Install(1, {{"table", "old"}});
    Publish(2, {{"table", "new"}});
    ASSERT_TRUE(Check());
    // The first has the right size but the wrong hash, the other two are too long and too short.
    // One check serves all three passes, because each failure brings the panel back.
    for (const char* wrong : {"NEW", "newer", ""}) {
        server.Serve("/cdn/table", {wrong});
        Confirm();
        EXPECT_FALSE(finished) << wrong;
        EXPECT_EQ(Files::Read(DataFile("table")), "old");
    }
    // The log must not move on to version 2 before its files are in place, or the next start would
    // take the old table for the new one.
    EXPECT_EQ(DLCBuilder::ReadFromJson(DLCBuilder::LogPath()).Version(), 1);
}

TEST_F(Updater, AFileThatCannotBeWrittenIsAFailedDownload)
{
    // This makes "table" itself a folder, and one that is not empty, so no file can take its
    // place.
    Files::MakeFolder(DataFile("table/in the way"));
    Publish(1, {{"table", "new"}});
    ASSERT_TRUE(Check());
    Confirm();
    EXPECT_FALSE(finished);
}

TEST_F(Updater, RefusesAManifestThatReachesBeyondTheContent)
{
    const std::string outside = app.folder.Path() / "outside";
    // Absolute paths, steps upwards with either slash, names that clash with files the game keeps
    // for itself, and names that are no names. The explicit length of 5 keeps the zero byte and
    // the x after it in the last one.
    for (const std::string& name :
         std::vector<std::string>{outside, "../outside", "android/../../outside", "..\\outside", "log", "./log",
                                  "log/x", "log.part", "version", "PlayerOption", "", std::string("log\0x", 5)}) {
        // Size and hash are right for "x", so the name alone is the reason for the refusal.
        const DLCFile entry{name, 1, DLCBuilder::GetMD5Hash("x")};
        DLCVersion manifest;
        manifest.files.push_back(entry);
        server.Serve("/cdn/version", {WriteJson(manifest).Dump()});
        EXPECT_FALSE(Check()) << name;
    }
    // Not even the log may have been written for a refused manifest.
    EXPECT_TRUE(std::filesystem::is_empty(DataFile("")));
    EXPECT_FALSE(Files::Exists(outside));
}

TEST_F(Updater, AManifestThatDoesNotParseIsAFailedFetch)
{
    EXPECT_FALSE(Check()) << "not found";
    // In the last body each size fits 64 bits by itself, but their sum is one too large.
    for (const char* body :
         {"", "<html>", "null", "{}", R"({"Version":1,"files":[{"size":"big"}]})",
          R"({"Version":1,"files":[{"name":"a","size":-2}]})",
          R"({"Version":1,"files":[{"name":"a","size":9223372036854775807},{"name":"b","size":1}]})"}) {
        server.Serve("/cdn/version", {body});
        EXPECT_FALSE(Check()) << body;
    }
}

TEST_F(Updater, AManifestThatListsAFileWithoutItsHashIsAFailedFetch)
{
    Install(1, {{"table", "old"}});
    // A hash that is null and one that is left out must both be refused, before anything replaces
    // the installed file or its entry in the log.
    for (const std::string entry : {R"({"name":"table","size":3,"hash":null})", R"({"name":"table","size":3})"}) {
        server.Serve("/cdn/version", {R"({"Version":2,"files":[)" + entry + "]}"});
        EXPECT_FALSE(Check()) << entry;
    }
    EXPECT_EQ(Files::Read(DataFile("table")), "old");
    const DLCVersion log = DLCBuilder::ReadFromJson(DLCBuilder::LogPath());
    EXPECT_EQ(log.Version(), 1);
    EXPECT_EQ(log.files.at(0).hash, DLCBuilder::GetMD5Hash("old"));
}

TEST_F(Updater, FetchesADownloadAgainThatProvedDamaged)
{
    std::string effects = *Files::Read(Files::ResourceFolder() / "content/android/effect");
    // The text "no zip" arrives exactly as the manifest describes it. It is fetched again all the
    // same, because it cannot be opened as a package.
    const Content content{{"stage_1.bytes", NetCrypt::EncryptRC4WithSha1("{}")},
                          {"android/art", "no zip"},
                          {"android/effect", effects},
                          {"intact", "and so left alone"}};
    Install(1, content);
    Files::Write(DataFile("stage_1.bytes"), std::string(22, '?'));
    EXPECT_FALSE(MVResource::LoadStage("Stage/stage_1"));
    EXPECT_FALSE(MVResource::OpenPackage("Art"));
    // One flipped bit leaves the size as it was. The package still opens, so this damage has to be
    // noted without the opening failing.
    effects[1000] ^= 1;
    Files::Write(DataFile("android/effect"), effects);
    EXPECT_TRUE(MVResource::OpenPackage("effect"));

    // Lets the alert come up before the back key closes it.
    app.Frames();
    PressBack(); // the alert

    // The manifest is still version 1. The damage found above must be enough for the updater to
    // open its panel, and the intact file must not be asked for.
    ASSERT_TRUE(Check());
    EXPECT_THAT(Confirm(), ElementsAre("stage_1.bytes", "android/art", "android/effect"));
    EXPECT_EQ(MVResource::LoadStage("Stage/stage_1"), "{}");
}

} // namespace
