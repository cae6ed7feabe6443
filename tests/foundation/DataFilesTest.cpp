/*
 * Puts data files, sound and damaged, into the data folder and checks what the tables and texts
 * answer from them. A file is sealed and written before the loader or text is first asked for,
 * because what has been read is kept. The damage tests follow a fault all the way to the player:
 * the failed load, the log line, the deleted file, and the alert whose button quits the
 * application.
 */
#include "engine/core/Log.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/popups/CommonAlertPopUp.h"
#include "foundation/tables/Tables.h"
#include "foundation/text/TextBan.h"
#include "foundation/text/Texts.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using namespace MV::Table;
using MV::Language::TextLoader;
using testing::ElementsAre;
using testing::HasSubstr;

class DataFiles : public FoundationTest {
protected:
    DataFiles()
    {
        Log::OnLine().Add([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }

    void ExpectTheDataAlert()
    {
        app.Frames(3);
        // An assertion leaves only this helper, not the test, but it does keep the next line from
        // reading an empty list.
        ASSERT_EQ(MonoPopupBehaviour::PopupList().size(), 1U);
        const Object& alert = MonoPopupBehaviour::PopupList()[0]->GetObject();
        EXPECT_THAT(LabelText(alert, "labelBody"), HasSubstr("data could not be loaded"));
        Tap(alert, "closeButton");
        EXPECT_TRUE(app.application.IsQuitRequested());
    }

    std::vector<std::string> log;
};

TEST_F(DataFiles, TheBuiltInTablesLoad)
{
    EXPECT_TRUE(LoadGameTables());
    EXPECT_TRUE(ConfigManager::Instance().Option());
}

TEST_F(DataFiles, ADownloadedTableAnswersTheQueries)
{
    // The literal is split after the byte order mark because the digit 1 would otherwise be read
    // as part of the last hex escape.
    PutSealed("tb_subquestslot", "\xEF\xBB\xBF"
                                 "1,3\n2,5\n3,10");
    // A progress of 4 still has the slot count of threshold 3, while the last threshold, 10, gives
    // 4 although there are three rows.
    for (const auto& [progress, slots] : {std::pair{2, 0}, {3, 1}, {4, 1}, {5, 2}, {10, 4}})
        EXPECT_EQ(SubQuestSlotTableLoader::Instance().GetSlotNum(progress), slots) << progress;

    PutSealed("tb_crafttable", "1,1,7,1,8,1,7,2\n2,1,8,1,0,0,0,0");
    const CraftTableLoader& recipes = CraftTableLoader::Instance();
    // Recipe 1 names 7 twice and is listed once for each time.
    EXPECT_THAT(recipes.Select(7), ElementsAre(recipes.GetInfo(1), recipes.GetInfo(1)));

    PutSealed("tb_subquestgroup", "100,3,3\n300,3,5");
    const SubQuestGroupTableLoader& groups = SubQuestGroupTableLoader::Instance();
    EXPECT_FALSE(groups.Select(2));
    EXPECT_EQ(groups.Select(5), groups.GetInfo(300));
    int heavier = 0;
    for (int i = 0; i < 1000; ++i)
        heavier += groups.Select(3)->IDNum == 300;
    // The first column is the weight as well as the key, so 300 should win 300 of 400 draws. The
    // margin of 60 is over four standard deviations.
    EXPECT_NEAR(heavier, 750, 60);
}

TEST_F(DataFiles, ATableThatDoesNotParseIsReportedAndNoPartOfItServed)
{
    PutSealed("tb_forgeinfo", "1,101,50\n2,101,lots");
    EXPECT_FALSE(LoadGameTables());
    // The first row is valid, but it is dropped with the rest.
    EXPECT_EQ(ForgeUpgradeCostTableLoader::Instance().Count(), 0);
    EXPECT_THAT(log, ElementsAre(HasSubstr("Script/tb_forgeinfo: line 2, column 3: \"lots\"")));
    EXPECT_FALSE(Files::Exists(DataFile("tb_forgeinfo.bytes")));
    ExpectTheDataAlert();
}

TEST_F(DataFiles, TheAlertCanBeReadEvenWhenTheTextsAreWhatIsDamaged)
{
    Files::Write(DataFile("tb_text_en.bytes"), "short");
    EXPECT_EQ(TextOf("COM_OK"), "COM_OK");
    ExpectTheDataAlert();
}

TEST_F(DataFiles, TextsFollowTheLanguageAndShowTheKeyOfAGap)
{
    // Only the first comma separates, a line without one is skipped, the first of two equal keys
    // wins, and an empty value counts as a gap.
    PutSealed("tb_text_en", "A,one, two\nno comma\nA,again\nEMPTY,\nSIZE,{0} MB");
    EXPECT_EQ(TextOf("A"), "one, two");
    EXPECT_EQ(TextOf("EMPTY"), "EMPTY");
    EXPECT_EQ(TextLoader::GetText("a", "fallback"), "fallback");
    EXPECT_EQ(TextOf("SIZE", 3.0F), "3 MB");

    PutSealed("tb_text_en", "A,changed");
    TextLoader::SetLanguage("en");
    // Setting the language already in use does not read the file again.
    EXPECT_EQ(TextOf("A"), "one, two");
    TextLoader::SetLanguage("ko");
    EXPECT_EQ(TextOf("COM_OK"), "확인");
}

TEST(TextBan, IgnoresCaseAndTheSpacesOfItsEntries)
{
    // The blank line must not become an entry, since an empty one would be found in every text.
    // Spaces are dropped from the entries only, so "bad word" passes below.
    const MV::Language::TextBan ban("Bad Word\r\n\r\n바보\r\n");
    EXPECT_TRUE(ban.Check("aBADword!"));
    EXPECT_TRUE(ban.Check("나는바보다"));
    EXPECT_FALSE(ban.Check("bad word"));
}

TEST(Texts, ClocksDropDaysAndNeverGoNegative)
{
    // The whole day goes, and 3723 seconds are 1 hour, 2 minutes and 3 seconds with the fraction
    // cut off.
    EXPECT_EQ(ClockText(86400 + 3723.9), "01:02:03");
    EXPECT_EQ(ClockText(-5), "00:00:00");
    EXPECT_EQ(MinutesText(3600), "60:00");
}

} // namespace
