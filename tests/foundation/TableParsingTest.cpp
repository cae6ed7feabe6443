/*
 * Checks how comma-separated text becomes table rows. Sample gathers fields of many kinds, and the
 * tests feed it short texts through ParseRows, or through KeyedRows where keys, lookups and the
 * place of a fault matter. A few of the game's own table types follow, for formats that Sample
 * does not have.
 */
#include "foundation/tables/Tables.h"

#include <gtest/gtest.h>

namespace {

using namespace MV::Table;

struct Sample : TableInfo {
    int id = 0;
    std::array<int, 3> numbers{7, 8, 9};
    float ratio = 0;
    bool flag = false;
    std::array<bool, 2> words{};
    ItemCategoryType category = ItemCategoryType::None;
    ItemPossInfo reward;
    std::string text;
    FIELDS(id, numbers, ratio, flag, words, category, reward, text)

    int Key() const { return id; }
};

TEST(TableParsing, FillsEveryKindOfField)
{
    // Blanks around numbers, bools and enum names are dropped, but text keeps its own, the
    // carriage return included. The single bool takes a number, the bools of an array take words
    // in any case, and the cell beyond the last field is passed over.
    const Sample row = ParseRows<Sample>(" +1 ,-2,3,4,1.5e1,2, tRUE ,false, Armor ,5,6,7, a b\r,ignored").at(0);
    EXPECT_EQ(row.id, 1);
    EXPECT_EQ(row.numbers, (std::array{-2, 3, 4}));
    EXPECT_EQ(row.ratio, 15);
    EXPECT_TRUE(row.flag);
    EXPECT_EQ(row.words, (std::array{true, false}));
    EXPECT_EQ(row.category, ItemCategoryType::Armor);
    EXPECT_EQ(std::tie(row.reward.idNum, row.reward.count, row.reward.poss), std::tuple(5, 6, 7));
    EXPECT_EQ(row.text, " a b\r");
}

TEST(TableParsing, AnEmptyCellStandsForItsWholeFieldAndAShortLineKeepsPresets)
{
    // The empty second cell stands for all three numbers, so 2.5 in the third is already the
    // ratio. An enum may also come as its number, here 8.
    const Sample row = ParseRows<Sample>("1,,2.5,,,8").at(0);
    EXPECT_EQ(row.numbers, (std::array{7, 8, 9}));
    EXPECT_EQ(row.ratio, 2.5f);
    EXPECT_EQ(row.category, ItemCategoryType::Weapon);
    EXPECT_EQ(ParseRows<ItemTableInfo>("1,NAME,icon,Potion").at(0).iBundle, 1);
}

TEST(TableParsing, SaysWhereATableIsBad)
{
    // Lines and columns count from 1. In the last case both empty lines give the key 0, so the
    // third line is the duplicate.
    const struct {
        const char* text;
        int line, column;
        const char* value;
    } cases[] = {
        {"1\n2x", 2, 1, "2x"},          {"2147483648", 1, 1, "2147483648"},
        {"+-1", 1, 1, "+-1"},           {"1,2,3", 1, 4, ""},
        {"1,2,,4", 1, 3, ""},           {"1,,nan", 1, 3, "nan"},
        {"1,,,True", 1, 4, "True"},     {"1,,,,1,0", 1, 5, "1"},
        {"1,,,,,armor", 1, 6, "armor"}, {"1,,,,,,5,6", 1, 9, ""},
        {"1\n2\n1", 3, 1, "1"},         {"1\n\n", 3, 1, "0"},
    };
    for (const auto& bad : cases) {
        try {
            KeyedRows<Sample>::Parse(bad.text);
            ADD_FAILURE() << bad.text;
        } catch (const TableError& error) {
            EXPECT_EQ(std::tie(error.line, error.column, error.value), std::tie(bad.line, bad.column, bad.value))
                << bad.text;
        }
    }
}

TEST(TableParsing, KeepsFileOrderAndTheRowAfterAFinalLineBreak)
{
    // What follows the final line break is a third row with the key 0. So it comes after 4, and
    // nothing comes after it.
    const auto table = KeyedRows<Sample>::Parse("9\r\n4\r\n");
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.GetNextInfo(9), table.GetInfo(4));
    EXPECT_EQ(table.GetNextInfo(4), &table.Item(2));
    EXPECT_FALSE(table.GetNextInfo(0));
    EXPECT_FALSE(table.GetNextInfo(5));
    EXPECT_FALSE(table.GetInfo(5));
}

TEST(TableParsing, KnowsTheTablesWithFormatsOfTheirOwn)
{
    EXPECT_EQ(ParseRows<SysCommonTableInfo>("3,,,,,,,,anything,42").at(0).refreshQuestCostAmount, 42);
    EXPECT_EQ(ParseRows<TombInfoTableInfo>("1,101,1,scene\r").at(0).sceneName, "scene");

    // The last cell is split at its slashes, and the carriage return does not stay on "c".
    const HeroIconTableInfo hero = ParseRows<HeroIconTableInfo>("7,Wizard,HERO_KEY,a/b/c\r").at(0);
    EXPECT_EQ(hero.heroClass, HeroClassType::Wizard);
    EXPECT_EQ(hero.partRes, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THROW(ParseRows<HeroIconTableInfo>("7,Wizard,HERO_KEY\n"), TableError);
}

} // namespace
