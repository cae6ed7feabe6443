/*
 * Builds tables, texts and the list of banned words, then opens the sealed results with the key
 * that the client's settings give. That covers the way from source to game in one go: cleaning the
 * lines, sealing them and opening them again. The last test feeds in faulty sources and looks for
 * the file and line in the errors.
 */
#include "foundation/config/ClientSettings.h"
#include "foundation/seal/SealKey.h"
#include "tests/content/ContentFixture.h"

namespace {

class Scripts : public ContentFixture {
protected:
    std::optional<std::string> Opened(const std::string& name) const
    {
        // The same sealed bytes must lie in the content folder and in the built-in archive. EXPECT
        // is used because ASSERT cannot stand in a function that returns a value.
        const std::string sealed = content::ReadFile(options.out / "content" / (name + ".bytes"));
        EXPECT_EQ(Archive().at("Script/" + name + ".bytes"), sealed);
        const ClientSettings settings = ClientSettings::Load();
        return SealKey(content::ReadFile(settings.certificate), settings.salt).OpenFile(sealed);
    }
};

TEST_F(Scripts, AreSealedInTheFormThatTheGameReads)
{
    ASSERT_EQ(Build({{"tables/tb_mapinfo0.csv", "# Places\r\nid,kind\r\n1,10\r\n\r\n2,20\r\n"},
                     {"text/a.yaml", R"(TWO: {en: "{0}, then\n{1:N2}", ko: "{1} {0}"})"},
                     {"text/b.yaml", "ONE: {en: 100, ko: 백}"},
                     {"text/ban.txt", "# Rude\nfoo\n \nbar\n"}}),
              "");

    // The header, the note and the blank line are gone, and the Windows line ends have become
    // plain ones with none after the last row.
    EXPECT_EQ(Opened("tb_mapinfo0"), "1,10\n2,20");
    // Entries are sorted by key across the files. The line break inside a text is written as a
    // backslash and an n, since a real one would start a new entry.
    EXPECT_EQ(Opened("tb_text_en"), "ONE,100\nTWO,{0}, then\\n{1:N2}");
    EXPECT_EQ(Opened("tb_text_ko"), "ONE,백\nTWO,{1} {0}");
    EXPECT_EQ(Opened("tb_ban"), "foo\r\nbar");
}

TEST_F(Scripts, MistakesAreNamedByFileAndLine)
{
    const struct {
        const char *file, *text, *error;
    } cases[] = {
        {"tables/tb_heroicon.csv", "id\n# Note\n1,Baker,A", "tb_heroicon.csv:3: column 2: 'Baker'"},
        {"tables/tb_heroicon.csv", "id\n1,Wizard,A\n1,Archer,B", "tb_heroicon.csv:3: column 1: '1' is the key of"},
        {"tables/tb_heroicon.csv", "1,Wizard,A\n2,Archer,B", "tb_heroicon.csv:1: the first line must be the header"},
        {"tables/tb_heroes.csv", "id\n1", "tb_heroes.csv: the game has no table of this name"},
        {"text/b.yaml", "\nOK: {en: a, ko: b}", "b.yaml:2: 'OK' is already defined at text/a.yaml:1"},
        {"text/b.yaml", "NO: {en: a}", "b.yaml:1: 'ko' is missing from 'NO'"},
        {"text/b.yaml", "NO: {en: Well, no, ko: b}", "b.yaml:1: 'no' is no language"},
        {"text/b.yaml", "NO: {en: '{0} {1}', ko: '{0}'}", "b.yaml:1: the placeholders of 'NO' differ"}};
    for (const auto& [file, text, error] : cases)
        EXPECT_PRED_FORMAT2(testing::IsSubstring, error, Build({{"text/a.yaml", "OK: {en: a, ko: b}"}, {file, text}}));
}

} // namespace
