#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/seal/SealKey.h"
#include "foundation/updater/DLCBuilder.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/quests/QuestController.h"
#include "tests/game/title/TitleTest.h"

#include <algorithm>

using testing::ElementsAre;

namespace {

constexpr int HerbalTonic = 2001;

// A content server that publishes tables with rows missing that other rows name, beside a game server that goes by the
// whole tables.
class MissingRows : public TitleTest {
protected:
    // Publishes the game's own content, less the rows of these keys in that table.
    void PublishWithout(std::string_view table, std::initializer_list<int> keys)
    {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(Files::ResourceFolder() / "content", published, recursive | skip_existing);
        const ClientSettings settings = ClientSettings::Load();
        const SealKey key(Files::Read(settings.certificate).value(), settings.salt);
        const std::string name = std::string(table) + ".bytes";

        const std::string text = key.OpenFile(Files::Read(published / name).value()).value();
        std::string kept;
        int dropped = 0;
        for (const std::string_view line : Split(text, "\n")) {
            const bool isGone =
                std::ranges::any_of(keys, [&](int each) { return line.starts_with(Format("{0},", each)); });
            dropped += isGone;
            if (!isGone && !line.empty())
                kept.append(line).append("\n");
        }
        ASSERT_EQ(dropped, std::ssize(keys)) << name;

        const std::string sealed = key.SealFile(kept);
        Files::Write(published / name, sealed);
        DLCVersion manifest = DLCBuilder::ReadFromJson(published / DLCBuilder::fileName);
        DLCFile& entry = *manifest.Find(name);
        entry.size = std::ssize(sealed);
        entry.hash = DLCBuilder::GetMD5Hash(sealed);
        manifest.SetVersion(manifest.Version() + 1);
        DLCBuilder::WriteToJson(published / DLCBuilder::fileName, manifest);
    }

    // A player who has the game's own content comes to the town by way of the update.
    void Arrive(Json player)
    {
        Launch({.player = std::move(player), .publishedContent = published});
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

    const Files::Path published = folder.Path() / "published";
};

TEST_F(MissingRows, AMainQuestWithoutItsRowReadsAsTheEndOfTheLine)
{
    PublishWithout("tb_mainquest", {3});
    Arrive(Json::Object({{"nickname", "Finder"}, {"clearedDungeons", 1}, {"mainQuestOrder", 3}}));
    EXPECT_FALSE(QuestController().GetMainQuestInfo());
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));

    Tap("QuestSummaryView.buttonMainQuest");
    CloseAlert("MAINQUEST_ENDTEXT");
    EXPECT_FALSE(HasQuit());
}

TEST_F(MissingRows, ASideQuestStepWithoutItsRowIsShownEmptyBehindTheDataAlert)
{
    // The first steps of both side quests that open after two stages.
    PublishWithout("tb_subquestmember", {11, 21});
    Launch({.player = Json::Object({{"nickname", "Finder"}, {"clearedStages", 2}}), .publishedContent = published});
    Tap("UpdatePopUpView.confirmBtn");
    Tap("TitleView.startBtn");
    pilot->Until("CommonAlertPopUp.closeButton");
    ASSERT_EQ(QuestManager::Instance().SubQuestList().size(), 1U);
    const SubQuestUIData shown = QuestController().GetSubQuestInfo(QuestManager::Instance().SubQuestList()[0].UID());
    EXPECT_NE(shown.HeroNum, 0);
    EXPECT_EQ(shown.QuestMember.IdNum, 0);
    EXPECT_EQ(shown.QuestMember.DialogueSuggest, "");
    EXPECT_THAT(shown.QuestMember.RequestItems, testing::IsEmpty());
    ExpectDataAlert("tb_subquestmember");
}

TEST_F(MissingRows, ARecipeWhoseProductHasNoRowIsShownEmptyBehindTheDataAlert)
{
    PublishWithout("tb_itemlist", {HerbalTonic});
    Arrive(Json::Object({{"nickname", "Finder"}, {"clearedDungeons", 1}}));
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    Tap("TownMainView.btnForge");
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "ForgeNewView", "CommonAlertPopUp"));
    const CraftItemUIData recipe = ForgeController().GetItemUIData(1);
    EXPECT_EQ(recipe.RwdItemID, 0);
    EXPECT_EQ(recipe.ItemName, "");
    ExpectDataAlert("tb_itemlist");
}

} // namespace
