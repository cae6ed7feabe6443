/*
 * Takes the game's own tables, spoils a column in one or more rows and expects the table checks to
 * name the right place. ErrorsWith does one such run: it restores the copied tables, writes the
 * change, fills a content::Build with sprites and texts, and returns what CheckTables finds. RowOf
 * looks up line numbers in the untouched sources, so a row can be found even after its id was
 * changed in the copy.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "tests/content/ContentFixture.h"
#include "tools/content/Steps.h"
#include "tools/content/data/Script.h"

#include <fmt/format.h>

namespace {

// The error names the blamed row's line, or the whole table when that row is empty.
struct Mistake {
    std::string table, row, column, value;
    std::string error;
    // These defaults read members declared above them, so the order of the members matters. Unless
    // a case says otherwise, the changed row is also the blamed one.
    std::string blamedTable = table, blamedRow = row;
    // The cell is changed in the rows from `row` to this one.
    std::string lastRow = row;
};

// Checks a copy of the game's own tables with one cell changed.
class TableChecks : public ContentFixture {
protected:
    TableChecks()
    {
        // Tables get a real folder because the tests write into it. The rest is linked, so checks
        // that look for stages or templates find the game's own without a copy.
        create_directories(options.assets / "tables");
        for (const auto& entry : std::filesystem::directory_iterator(sources))
            if (entry.path().filename() != "tables")
                create_directory_symlink(entry.path(), options.assets / entry.path().filename());
    }

    static std::string FileOf(const std::string& table) { return "tables/tb_" + table + ".csv"; }

    content::Line RowOf(const std::string& table, const std::string& id) const
    {
        // The comma ends the id, so looking for 1 does not find row 11. An id that is missing
        // throws, which shows that a case no longer fits the tables.
        for (const content::Line& line : content::ReadLines(sources / FileOf(table)))
            if (line.text.starts_with(id + ","))
                return line;
        throw std::runtime_error("no row " + id + " in " + table);
    }

    std::string ErrorsWith(const Mistake& mistake) const
    {
        using enum std::filesystem::copy_options;
        // Overwriting the whole folder undoes the change of the case before, so each case has just
        // its own mistake.
        copy(sources / "tables", options.assets / "tables", recursive | overwrite_existing);
        const content::Path file = options.assets / FileOf(mistake.table);
        const std::vector<content::Line> lines = content::ReadLines(file);
        const auto columns = Split(lines.front().text, ",");
        // Both numbers come from the untouched tables. When `lastRow` is left out they are equal
        // and one row changes.
        const int first = RowOf(mistake.table, mistake.row).number;
        const int last = RowOf(mistake.table, mistake.lastRow).number;
        std::string changed = content::ReadFile(file);
        for (const content::Line& line : lines)
            if (line.number >= first && line.number <= last) {
                auto cells = Split(line.text, ",");
                // The first line names the columns. A name that is not there gives the index after
                // the last column, at which at() throws for a row as long as the header.
                cells.at(std::ranges::find(columns, mistake.column) - columns.begin()) = mistake.value;
                // The row is exchanged within the full text instead of joining `lines` again, so
                // everything around it keeps its line number. The leading line break ties the
                // match to the start of a line.
                changed = ReplaceAll(changed, "\n" + line.text, fmt::format("\n{}", fmt::join(cells, ",")));
            }
        content::WriteFile(file, changed);

        // Drawing the art would take long: every name in the untouched tables stands in for a sprite.
        content::Build build(options);
        // The names come from the sources and not from the changed copy; otherwise a wrong name
        // like 'snail' would become a sprite itself and its error would never appear.
        for (const content::Path& table : content::ListFiles(sources / "tables"))
            for (const std::string text = content::ReadFile(table); const std::string_view cell : Split(text, ","))
                build.sprites[std::string(cell)] = {};
        // The texts are built first so that the names of texts in the tables can be checked
        // against them.
        content::BuildTexts(build);
        content::CheckTables(build);
        return fmt::to_string(fmt::join(build.Errors(), "\n"));
    }

    // The leading :: is needed because Files inside a ContentFixture is its map of sources. The
    // member is initialized before the constructor's body runs, which already reads it.
    const content::Path sources = ::Files::ResourceFolder() / "sources";
};

TEST_F(TableChecks, MistakesAreNamedByFileAndLine)
{
    // A harmless new price must give no error at all. This shows that the tables and the setup are
    // in order, so that an error below comes from its mistake.
    EXPECT_EQ(ErrorsWith({"itemlist", "1101", "iSellPrice", "16", ""}), "");

    // One change can break several rules: floor 6 for stage 20005 lacks a text and also overflows
    // its page of the map, so it stands here twice. Some rules need a range of rows: clearing
    // iTombModeOn in 20020 alone breaks the rule that it stays 1, while clearing it from 20008 to
    // 20025 leaves no stage that opens the tomb. For the weights, 2147483647 plus the 100 of the
    // other entries is 2147483747, past the largest int.
    const Mistake mistakes[] = {
        {"itemlist", "1101", "strItemNameKr", "ITEM_ELM", "there is no text 'ITEM_ELM'"},
        {"artifactlist", "30002", "strResName", "snail", "there is no built-in sprite 'snail'"},
        {"stageinfo", "20005", "floorNum", "6", "there is no text 'RESULT_WIN_16'"},
        {"stageinfo", "20005", "strLobbyPrefab", "Moon", "there is no file templates/Map/Lobby/Moon.yaml"},
        {"stageinfo", "20005", "sceneName", "moon", "there is no file stages/moon.yaml"},
        {"tombinfo", "40002", "sceneName", "moon", "there is no file stages/moon.yaml"},
        {"crafttable", "1", "item2", "7", "there is no 7 in tb_itemlist"},
        {"mainquest", "1", "id1", "1101", "there is no 1101 in tb_stageinfo"},
        {"shopgamble", "1", "itemIDNum", "30001", "there is no 30001 in tb_itemlist"},

        {"stageinfo", "20024", "idNum", "20030", "stage ids must count up from 20001"},
        {"stageinfo", "20020", "iTombModeOn", "0", "iTombModeOn must stay 1"},
        {"artifactlist", "30002", "iFuction", "3", "this row must be artifact 30002 with function 2"},
        {"tombinfo", "40020", "idNum", "39999", "tomb ids must ascend"},
        {"tombinfo", "40001", "floorNum", "0", "the tomb must begin with floor 1 of difficulty 101"},
        {"tombinfo", "40002", "floorNum", "3",
         "this row must be floor 2 of difficulty 101 or floor 1 of difficulty 102"},
        {"tombinfo", "40036", "stageNum", "104", "this row must be floor 12 of difficulty 103"},
        {"tombinfo", "40005", "fMonsterSPDRate", "-1", "fMonsterSPDRate must be above -1"},
        {"tombinfo", "40005", "iMonsterDmg", "-1", "iMonsterDmg must not be below 0"},
        {"tombinfo", "40005", "fBossSPD", "-0.5", "fBossSPD must not be below 0"},
        {"mainquest", "2", "iOrder", "3", "iOrder must count up"},
        {"rewardtable", "1", "poss2", "50", "a main quest's reward must have one entry"},
        {"inventory", "2", "item2", "1101", "an upgrade must cost gold alone"},
        {"mainquest", "2", "type1", "14", "request 1 is of kind 14, which there is not"},
        {"mainquest", "2", "value1", "0", "request 1 must ask for at least 1"},
        {"rewardtable", "1", "poss2", "2147483647", "the weights add up to 2147483747, past an int"},
        {"rewardtable", "2", "poss1", "-1", "weight -1 is below 0"},
        {"subquestgroup", "1", "step1", "0", "a side quest needs a first step, and no step after a 0"},
        {"subquestmember", "11", "count", "0", "a step must ask for at least 1 of its item"},
        {"subquestslot", "4", "slotNum", "5", "slots must count up from 1 to at most 4"},
        {"subquestslot", "3", "stageNum", "20001", "slots must open at ascending stages"},
        {"stageinfo", "20002", "iGiftBoxOn", "0", "no stage opens the gift box", "stageinfo", "20001"},
        {"stageinfo", "20008", "iTombModeOn", "0", "no stage opens the tomb", "stageinfo", "20001", "20025"},
        {"stageinfo", "20012", "floorNum", "1", "the floors of dungeon 3 must be 1 to its last once each"},
        {"stageinfo", "20014", "floorNum", "3", "the floors of dungeon 3 must be 1 to its last once each"},
        {"stageinfo", "20011", "floorNum", "2", "the floors of dungeon 3 must be 1 to its last once each"},
        {"stageinfo", "20005", "floorNum", "6", "a page of the world map shows 5 floors"},
        {"stageinfo", "20016", "dungeonNum", "6", "dungeon numbers must count up from 1 without a gap", "stageinfo",
         "20016", "20020"},
        {"stageinfo", "20021", "dungeonNum", "6", "the world map shows 5 dungeons", "stageinfo", "20021", "20025"},
        {"itemlist", "301", "eCategory", "Material", "this item is money, so its eCategory must be Currency"},
        {"itemlist", "1101", "eCategory", "All", "eCategory must be one kind of item"},
        {"itemlist", "1101", "iBundle", "0", "iBundle must be at least 1"},
        {"inventory", "6", "invenLevel", "7", "inventory levels must count up from 1"},
        {"inventory", "2", "slotCount", "0", "slotCount must be at least 1"},
        {"forgeinfo", "3", "iForgeLevel", "4", "forge levels must count up from 1"},
        {"crafttable", "1", "iRewItemType", "101", "the forge has no tab for item 101"},
        {"rewardtable", "3", "poss1", "0", "no entry has a chance"},
        {"dailyreward", "7", "day", "8", "the days must be 1 to 7"},
        {"artifactlist", "30009", "iFuction", "10",
         "function 10 is outside the 9 stats that tb_artifactlvupinfo gives"},
        {"artifactlvupinfo", "2", "level", "12", "levels must count up from 1"},
        {"artifactlvupinfo", "10", "needGold", "6000", "the last level must cost no gold"},
        {"charlevel", "15", "spdLvUpAmt", "100", "the last level must cost no gold"},
        {"syscommon", "3", "option", "4", "there is no row 3, which holds the system constants", "syscommon", ""},
        {"syscommon", "3", "ticketRecoverySec", "0", "ticketRecoverySec must be 1 second or more"},

        // A stage whose key this very quest pays, and a craft two deep from a later dungeon.
        {"mainquest", "8", "id1", "20006", "request 1 cannot be met with the stages up to 20005"},
        {"mainquest", "9", "id2", "3004", "request 2 cannot be met with the stages up to 20010"},
        {"stageinfo", "20003", "iFirstArtifactSlotOn", "0", "request 1 cannot be met", "mainquest", "6"},
        {"stageinfo", "20006", "iToLvUpItem1", "2007", "request 1 cannot be met", "mainquest", "15"},
        {"stageinfo", "20025", "isLock", "1", "no main quest pays this stage's key"},
        {"stageinfo", "20002", "iToLvUpItem2", "1201", "item 1201 cannot be had from the stages up to 20005"},
        {"subquestmember", "11", "item", "1103", "item 1103 cannot be had from the stages up to 20002"},
        {"crafttable", "25", "item1", "5005", "item 5005 cannot be had"}};
    for (const Mistake& mistake : mistakes) {
        // An error about a row that is not there, such as row 3 of syscommon after its key became
        // 4, can name no line, so the place is the file alone.
        const std::string place = mistake.blamedRow.empty()
                                      ? FileOf(mistake.blamedTable)
                                      : fmt::format("{}:{}", FileOf(mistake.blamedTable),
                                                    RowOf(mistake.blamedTable, mistake.blamedRow).number);
        const std::string error = fmt::format("{}: {}", place, mistake.error);
        // The errors still carry the path of the assets folder in front, and other rules may
        // complain as well, so the expected text is looked for within them.
        EXPECT_PRED_FORMAT2(testing::IsSubstring, error, ErrorsWith(mistake));
    }
}

} // namespace
