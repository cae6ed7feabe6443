/*
 * Checks what stays and what changes in the output folder when the content tool runs again. SetUp
 * makes a first good build, and each test then edits, moves, damages or deletes something, builds
 * once more and compares the manifest and archives with those from before.
 */
#include "tests/content/ContentFixture.h"

namespace {

namespace fs = std::filesystem;
using content::ReadFile;

class Output : public ContentFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Build({{"art/cave/a.svg", Sheet("<symbol id='rock' viewBox='0 0 4 4'><circle r='3'/></symbol>")},
                         {"art/cave/atlas.yaml", "package: cave"},
                         {"templates/kit/Box.yaml", "size: [1, 2]"},
                         {"templates/Map/Lobby/Inn.yaml", "tag: Old"}}),
                  "");
    }

    // It is read from the disk at each call, so a test must keep a copy from before the next build
    // to compare with.
    nlohmann::json Manifest() const { return nlohmann::json::parse(ReadFile(options.out / "content/version")); }
};

TEST_F(Output, TheManifestFollowsTheContent)
{
    const nlohmann::json before = Manifest();
    ASSERT_EQ(before["files"].size(), 2U);
    for (const nlohmann::json& entry : before["files"]) {
        const std::string bytes = ReadFile(options.out / "content" / entry["name"].get<std::string>());
        EXPECT_EQ(entry["size"], bytes.size());
        EXPECT_EQ(entry["hash"], content::Hash(bytes));
    }

    ASSERT_EQ(Build({{"templates/Map/Lobby/Inn.yaml", "tag: Newer"}}), "");
    EXPECT_NE(Manifest()["Version"], before["Version"]);
    // Only the lobby's source changed, so the other package's entry must stay equal while the
    // version as a whole moves on.
    EXPECT_EQ(Manifest()["files"][0], before["files"][0]);

    // A package whose sources are gone must also leave the output folder.
    fs::remove_all(options.assets / "templates/Map");
    ASSERT_EQ(Build({}), "");
    EXPECT_FALSE(exists(options.out / "content/android/lobby"));
}

TEST_F(Output, IsTheSameFromAnotherFolderAndADamagedCache)
{
    const nlohmann::json manifest = Manifest();
    const std::string builtIn = ReadFile(options.out / "builtin.zip");
    for (const content::Path& entry : content::ListFiles(options.cache)) {
        std::string bytes = ReadFile(entry);
        // Six bytes on from the start of the chunk's name is its third data byte, just past the
        // two-byte zlib header. The flipped bit leaves the file's length and layout intact but
        // breaks its checksum, so the damage shows only to a reader that checks the contents.
        bytes[bytes.find("IDAT") + 6] ^= 1;
        content::WriteFile(entry, bytes);
    }
    fs::rename(options.assets, folder / "moved");
    options.assets = folder / "moved";
    // With a fresh output folder nothing can be left over from the first build; the damaged cache
    // is all that carries on.
    options.out = folder / "again";

    ASSERT_EQ(Build({}), "");
    EXPECT_EQ(Manifest(), manifest);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole archive.
    EXPECT_TRUE(ReadFile(options.out / "builtin.zip") == builtIn);
}

TEST_F(Output, SurvivesABrokenSourceAndIsRestoredWhenLost)
{
    const nlohmann::json manifest = Manifest();
    fs::remove(options.out / "content/android/cave");
    ASSERT_EQ(Build({}), "");
    EXPECT_TRUE(Archive("content/android/cave").contains("cave.atlas"));

    EXPECT_NE(Build({{"templates/Map/Lobby/Inn.yaml", "tog: New"}}), "");
    // The second build changes nothing and must fail again: a broken source may not count as done.
    // The manifest stays that of the last good build.
    EXPECT_NE(Build({}), "");
    EXPECT_EQ(Manifest(), manifest);
}

TEST_F(Output, TestSourcesDrawOnTheGames)
{
    options.testAssets = folder / "tests";
    ASSERT_EQ(Build({{"../tests/templates/Probe.yaml", "use: kit/Box\nSprite: {sprite: gem}"},
                     {"art/ui/a.svg", Sheet("<symbol id='gem' viewBox='0 0 4 4'/>")}}),
              "");
    // The probe uses the game's box and sprite, yet neither is copied into the test archive.
    EXPECT_EQ(Archive("tests.zip").size(), 1U);
    EXPECT_TRUE(Archive("tests.zip").contains("Probe.template"));
}

} // namespace
