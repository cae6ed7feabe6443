// Texts on their way to the screen: JSON, the text table and the banned words, composite formats, a label's tags.

#include "engine/core/ContentFaults.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/TextLayout.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/json/WireJson.h"
#include "foundation/resources/DataFault.h"
#include "foundation/seal/NetCrypt.h"
#include "foundation/text/TextBan.h"
#include "foundation/text/TextLoader.h"
#include "tests/fuzz/Target.h"
#include "tests/fuzz/support/Content.h"
#include "tests/support/TestApplication.h"

#include <cstring>
#include <fstream>

namespace fuzz {
namespace {

// The game's first texts that hold the character, in both languages.
std::vector<std::string> TextsWith(char mark)
{
    constexpr int EachLanguage = 20;
    std::vector<std::string> texts;
    for (const std::string& name : SealedNames("tb_text_")) {
        const std::string table = Opened(name);
        // Starts anew for each table, so that one language cannot use up the share of the other.
        int count = 0;
        // The count moves only on lines that hold the mark. The text after the first comma is
        // kept; without a comma, find gives npos, npos + 1 wraps to 0 and the whole line stays.
        for (const std::string_view line : Split(table, "\n"))
            if (line.find(mark) != line.npos && count++ < EachLanguage)
                texts.emplace_back(line.substr(line.find(',') + 1));
    }
    return texts;
}

class JsonTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        // The second seed gathers edge cases: negative zero, a number near the limit of a double,
        // the largest unsigned 64-bit integer, a surrogate pair, Korean letters, an escaped zero
        // character and a nested null.
        return {Files::Read(Files::ResourceFolder() / "config/settings.json").value(),
                R"([-0.0, 1e308, 18446744073709551615, 1234567890123456, "\ud83d\ude00<수레\u0000", {"a": [null]}])"};
    }

    void Run(std::string_view input) override
    {
        // The input is taken as one string value, not as JSON. Both writers have to escape it so
        // that the parser reads the same value back.
        Expect(Json::Parse(WireJson(input)) == Json::Parse(Json(input).Dump()), "any bytes can be written as a text");
        if (const std::optional<Json> json = Json::TryParse(input)) {
            // The first rewriting may settle the form of a value, so the check compares the second
            // reading with a third, and not with the input's own.
            const Json reread = Json::Parse(json->Dump());
            Expect(Json::Parse(reread.Dump()) == reread, "JSON reads as it was written");
            Json::Parse(WireJson(*json));
        }
    }
};

class TextTableTarget : public Target {
public:
    TextTableTarget()
    {
        // Runs after the member game has been built, since a constructor's body follows its
        // members.
        ClientSettings::Instance() = ClientSettings::Load();
        NetCrypt::MakeKey();
    }

private:
    std::vector<std::string> Seeds() override
    {
        return {FirstLines(Opened("tb_text_en"), 4), FirstLines(Opened("tb_text_ko"), 4),
                FirstLines(Opened("tb_ban"), 4)};
    }

    void Run(std::string_view input) override
    {
        using namespace MV::Language;
        // Not by Files::Write, which waits for the disk.
        std::ofstream(Platform::Instance().dataFolder / DataFault::DownloadName("tb_text_en")) << Key().SealFile(input);
        // The temporary stream is closed at the end of its statement, so the whole table is in the
        // file before it is loaded.
        TextLoader::LoadCSVTable();
        // Asks for the first row's key, which is everything before the first comma, or the whole
        // input when there is none.
        TextLoader::GetText(input.substr(0, input.find(',')));
        // The input serves as the word list, and its second half as the text to check: of 10
        // bytes, the last 5. Taking the text from the list itself makes matches likely.
        TextBan(input).Check(input.substr(input.size() / 2));
    }

    TestApplication game;
};

class LabelTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        std::vector<std::string> seeds = TextsWith('[');
        // Three [-] follow two opening tags, one more than there is to close. The seed has both an
        // escaped line break and a real one.
        seeds.emplace_back("[ff0000]a [00ff0080]b\\n[-]수레[-][-]\n");
        return seeds;
    }

    void Run(std::string_view input) override
    {
        // Drops what earlier inputs reported, so that the faults do not pile up over a long run.
        ContentFaults::Clear();
        TextLayout::StripMarkup(input);
        const Rect area{{0, 0}, {120, 60}};
        // First without wrapping or tags, then in a box of 1 by 1 that leaves hardly any room,
        // then in the whole area with a lower limit on the font size.
        for (const TextFormat& format : {TextFormat{.wrap = false, .markup = false}, TextFormat{.box = {1, 1}},
                                         TextFormat{.box = area.max, .minFontSize = 24}}) {
            // The same layout is reused for each format and input, so Set has to replace all that
            // was there. The last format is the one drawn below.
            layout.Set(input, format);
            layout.End(area, {0.5F, 0.5F});
        }
        // Trimmed between laying out and drawing, so that drawing has to cope with glyphs that the
        // cache may have let go.
        GlyphCache::Instance().Trim();
        list.Begin(120, 60);
        list.SetView(area, Space::Interface);
        layout.Draw(list, area, {});
        list.Finish();
    }

    // Declared first, so that the layout and the draw list are built after the application and
    // destroyed before it.
    TestApplication game;
    TextLayout layout;
    DrawList list;
};

// The input's last eight bytes are also the numbers that are formatted.
class FormatTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        std::vector<std::string> seeds = TextsWith('{');
        // Covers escaped braces around a value, several number formats, and a number format
        // applied to argument 2, which is a string.
        seeds.emplace_back("{{{0:00}}} {0:D2} {1:N2} {1:F1} {1:#,##0.#} {2:0}");
        return seeds;
    }

    void Run(std::string_view input) override
    {
        // Stays 0 for input shorter than eight bytes. The bytes are copied with memcpy because
        // their place in the input need not be aligned for an integer.
        std::int64_t bits = 0;
        if (input.size() >= sizeof bits)
            std::memcpy(&bits, &input[input.size() - sizeof bits], sizeof bits);
        // Argument 0 is the integer, 1 the same bits as a double, which may be infinite or not a
        // number, and 2 the input itself, which is also the format.
        const std::string text = Format(input, bits, std::bit_cast<double>(bits), input);
        // Demands nothing of a text with braces, whose result may differ or not.
        Expect(input.find_first_of("{}") != input.npos || text == input, "a text without braces stays as it is");
    }
};

} // namespace

std::unique_ptr<Target> JsonTexts()
{
    return std::make_unique<JsonTarget>();
}

std::unique_ptr<Target> TextTables()
{
    return std::make_unique<TextTableTarget>();
}

std::unique_ptr<Target> Labels()
{
    return std::make_unique<LabelTarget>();
}

std::unique_ptr<Target> Formats()
{
    return std::make_unique<FormatTarget>();
}

} // namespace fuzz
