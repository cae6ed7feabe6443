/*
 * Covers the stored player options from their bytes up to their effects, and the small platform
 * helpers beside them. The file tests decode a handmade file and damaged variants of it without an
 * application. The fixture's tests then go through load, change and save in a running application
 * whose system language is Korean, and watch which messages reach a recording plugin.
 */
#include "corv/CORVPluginBridge.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/OptionSave.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/config/SuspendManager.h"
#include "foundation/config/UtilManager.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using namespace std::string_literals;
using enum PlayerOption::Option;

// Put together by hand from the format's description, with another library's name. The second "on" is a reference
// to the first, and AlarmGame is null.
const std::string ForeignFile = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"
                                "\x0C\x02\0\0\0\x05Other"
                                "\x05\x01\0\0\0\x17PlayerOption+OptionSave\x04\0\0\0"
                                "\x04Lang\x05Sound\x08"
                                "AlarmAll\x09"
                                "AlarmGame\x01\x01\x01\x01\x02\0\0\0"
                                "\x06\x03\0\0\0\x02ko\x06\x04\0\0\0\x02on\x09\x04\0\0\0\x0A\x0B"s;

TEST(OptionsFile, ReadsReferencesAndNullsAndWhatItWrites)
{
    EXPECT_EQ(OptionSave::Decode(ForeignFile), (OptionSave{"ko", "on", "on", std::nullopt}));
    // The 300 characters need a length of two bytes, 0xAC 0x02, as each byte carries seven bits:
    // 44 + 2 * 128. The null and the empty string must also stay different.
    const OptionSave unusual{std::string(300, 'x'), std::nullopt, "", "꺼짐"};
    EXPECT_EQ(OptionSave::Decode(unusual.Encode()), unusual);
}

TEST(OptionsFile, RefusesWhatIsCutShortOrSomethingElse)
{
    // Even the file that lacks only its last byte, the end mark, is refused.
    for (std::size_t length = 0; length < ForeignFile.size(); ++length)
        EXPECT_FALSE(OptionSave::Decode(ForeignFile.substr(0, length))) << length;
    // In turn: another class name of equal length, a string length of 2147483647, a length of 2
    // spread over six bytes where five are the limit, and a reference to object 1, which is the
    // options object and no string.
    for (const auto& [from, to] : {std::pair{"OptionSave"s, "OtherClass"s},
                                   {"\x02ko"s, "\xFF\xFF\xFF\xFF\x07ko"s},
                                   {"\x02ko"s, "\x82\x80\x80\x80\x80\x00ko"s},
                                   {"\x09\x04\0"s, "\x09\x01\0"s}})
        EXPECT_FALSE(OptionSave::Decode(ReplaceAll(ForeignFile, from, to)));
}

// Keeps each message in order and answers with an empty JSON object.
struct RecordingPlugin : NativePlugin {
    std::string Call(const std::string& message) override
    {
        calls.push_back(message);
        return "{}";
    }
    std::vector<std::string> calls;
};

class Options : public FoundationTest {
protected:
    // The language is set before the application starts and differs from the "en" saved below, so
    // a default can be told from a stored value.
    Options() : FoundationTest([](Platform& platform) { platform.systemLanguage = "ko"; }) {}
};

TEST_F(Options, AreStoredOnlyBySaveAndFallBackToTheDefaults)
{
    PlayerOption::Load();
    EXPECT_EQ(PlayerOption::GetOption(Lang), "ko");
    // Loading the defaults does not write a file.
    EXPECT_FALSE(PlayerOption::IsExist());

    PlayerOption::SetOption(Lang, "en");
    PlayerOption::Save();
    PlayerOption::SetOption(Sound, "off");
    PlayerOption::Load();
    // The unsaved "off" is gone after the load, so the language reads "en" and the sound "on".
    EXPECT_EQ(PlayerOption::GetOption(Lang) + PlayerOption::GetOption(Sound), "enon");

    // The first does not decode at all. The second decodes well but names an unknown language, and
    // is refused too.
    for (const std::string& bytes : {"rubbish"s, OptionSave{"xx", "on", "on", "on"}.Encode()}) {
        Files::Write(PlayerOption::FilePath(), bytes);
        PlayerOption::Load();
        EXPECT_EQ(PlayerOption::GetOption(Lang), "ko");
    }
}

TEST_F(Options, GameNoticesAreRegisteredOnlyWhileTheyAreWanted)
{
    const auto plugin = std::make_shared<RecordingPlugin>();
    Platform::Instance().plugin = plugin;
    corv::CORVPluginBridge::InitPlugin();
    SuspendManager::Instance().PushNotification("title", "come back", 60);
    PlayerOption::SetOption(AlarmGame, "off");
    SuspendManager::Instance().PushNotification("title", "unwanted", 60);
    SuspendManager::Instance().RemoveNotification();
    // The list is exact, so it also proves that the unwanted notice made no call, while removal
    // still does with the notices off.
    EXPECT_THAT(plugin->calls,
                testing::ElementsAre(testing::HasSubstr("come back"), testing::HasSubstr("unregisterLocalPush")));
}

TEST_F(Options, TheSystemVersionHasThreePieces)
{
    // The Android prefix and everything from the slash on are cut, which leaves the space after
    // the number. The rest is split at the dots, missing pieces become 0 and a fourth is dropped.
    for (const auto& [system, version] : {std::pair{"Android OS 7.1.2 / API-25", "7.1.2 "},
                                          {"Android OS 9 / API-28", "9 .0.0"},
                                          {"Linux 6.1.0.4", "Linux 6.1.0"}}) {
        Platform::Instance().operatingSystem = system;
        EXPECT_EQ(ConfigManager::OSVersion(), version);
    }
}

TEST_F(Options, AJsonFileLiesBesideTheDataFolder)
{
    EXPECT_FALSE(UtilManager::Instance().LoadJsonFile("RECORD"));
    UtilManager::Instance().CreateJsonFile("RECORD", Json::Object({{"Stages", Json::Array()}}));
    // The file carries a byte order mark and a final newline, and loading strips both.
    EXPECT_EQ(Files::Read(app.folder.Path() / "RECORD"), "\xEF\xBB\xBF{\"Stages\":[]}\n");
    EXPECT_EQ(UtilManager::Instance().LoadJsonFile("RECORD"), "{\"Stages\":[]}");
}

} // namespace
