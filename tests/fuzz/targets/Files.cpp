// The seals, and the files that the game downloads or keeps.

#include "engine/platform/Files.h"

#include "engine/data/JsonFields.h"
#include "engine/render/Png.h"
#include "foundation/config/OptionSave.h"
#include "foundation/tables/Tables.h"
#include "foundation/updater/DLCBuilder.h"
#include "run/stage/StageLayout.h"
#include "run/stage/StageProblem.h"
#include "tests/fuzz/Target.h"
#include "tests/fuzz/support/Content.h"

using namespace MV::Table;

namespace fuzz {
namespace {

// Turns only a JsonError into an empty result. Another kind of exception passes through and is not
// mistaken for a refusal.
template <class T>
std::optional<T> TryRead(std::string_view text)
{
    try {
        return FromJson<T>(Json::Parse(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

class SealTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        const std::string plain = FirstLines(Opened("tb_itemlist"), 1);
        return {Key().SealCommand(plain), Key().SealCommand(""), Key().SealFile(plain), Key().SealFile("")};
    }

    void Run(std::string_view input) override
    {
        Open(&SealKey::OpenCommand, input);
        // A file that opens must seal again to the very same bytes, so SealFile has to give the
        // same result for the same text each time. Commands are not held to this: they are only
        // checked from plain text to sealed and back.
        if (const auto plain = Open(&SealKey::OpenFile, input))
            Expect(Key().SealFile(*plain) == input, "only what was sealed opens");
        Expect(Key().OpenCommand(Key().SealCommand(input)) == input, "a command opens as it was sealed");
        Expect(Key().OpenFile(Key().SealFile(input)) == input, "a file opens as it was sealed");
    }

    // The pointer has the type of OpenFile, so OpenCommand can be passed only as long as both keep
    // the same signature.
    static std::optional<std::string> Open(decltype(&SealKey::OpenFile) open, std::string_view sealed)
    {
        try {
            return (Key().*open)(sealed);
        } catch (const SealError&) {
            return std::nullopt;
        }
    }
};

// The first byte chooses the kind of row, and the rest is the table.
template <class... Rows>
class TableTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        std::vector<std::string> seeds;
        // The first byte is the number of seeds so far, which is the place of this row type in
        // Readers too, since both lists expand the same pack. The third type gets byte 2 and is
        // read by Readers[2].
        for (const std::string_view file : {Rows::File...})
            seeds.push_back(static_cast<char>(seeds.size()) +
                            FirstLines(Opened(SealedNames(LastSegment(file)).front()), 3));
        return seeds;
    }

    void Run(std::string_view input) override
    {
        constexpr std::array Readers{&Read<Rows>...};
        try {
            // An empty input has no byte to choose by. The cast matters where char is signed, as a
            // negative value would become a huge index. With 20 kinds, byte 22 chooses the same
            // reader as byte 2.
            if (!input.empty())
                Readers[static_cast<unsigned char>(input[0]) % Readers.size()](input.substr(1));
        } catch (const TableError&) {
            // A refusal is what a bad table should get.
        }
    }

    template <class Row>
    static void Read(std::string_view text)
    {
        // A row type that has a Key() goes through the keyed reader, so the handling of keys is
        // exercised too, and the others are read as a plain list.
        if constexpr (requires(Row row) { row.Key(); })
            KeyedRows<Row>::Parse(text);
        else
            ParseRows<Row>(text);
    }
};

class StageTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        std::vector<std::string> seeds;
        for (const char* kind : {"stage_", "tomb_"}) {
            // Two of each thing.
            Json stage = Json::Parse(Opened(SealedNames(kind).back()));
            // Goes over a copy of the members, because Set changes the stage during the loop. A
            // list of seven keeps its first and last item, and a list of two or fewer stays whole.
            for (const auto& [key, list] : Json::Members(stage.AsObject()))
                if (list.IsArray() && list.AsArray().size() > 2)
                    stage.Set(key, Json::Array{list.AsArray().front(), list.AsArray().back()});
            seeds.push_back(stage.Dump());
        }
        return seeds;
    }

    void Run(std::string_view input) override
    {
        const auto stage = TryRead<StageInfoData>(input);
        // A stage with a problem is turned away here, so the checks below state what
        // FindStageProblem has to guarantee for a stage it lets through.
        if (!stage || FindStageProblem(*stage))
            return;
        for (const auto* things : {&stage->BackTiles, &stage->WallTiles, &stage->EffectTiles, &stage->WayPoints})
            for (const TileInfo& thing : *things)
                Place(thing.y);
        for (const HeroWayPointInfo& point : stage->HeroWayPoints.value_or(std::vector<HeroWayPointInfo>()))
            Place(point.y);
        for (const MonsterInfo& monster : stage->Monsters) {
            Place(monster.y);
            for (const MoveElement& leg : monster.moveelementarray) {
                // The height of a leg is relative to its monster, so the two are added before the
                // place is worked out.
                Place(monster.y + leg.y);
                // A leg without a repeat index counts as 0, which is in range because the list
                // holds at least this leg.
                Expect(leg.RepeatIndex().value_or(0) < monster.moveelementarray.size(), "a leg leads to a leg");
            }
        }
    }

    // What the run works out from a height.
    static void Place(float y)
    {
        StageLayout::PageOf(y);
        StageLayout::SortingOrderAt(y);
    }
};

class ManifestTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        auto manifest = FromJson<DLCVersion>(Json::Parse(Files::Read(ContentFolder() / DLCBuilder::fileName).value()));
        // Keeps the seed short with the first and last file. The third name steps back through a
        // parent folder, so "/data/log.part/../PlayerOption" comes down to "/data/PlayerOption",
        // which gives the name check below something to refuse.
        manifest.files = {manifest.files.front(), manifest.files.back(), {"log.part/../PlayerOption"}};
        return {WriteJson(manifest).Dump()};
    }

    void Run(std::string_view input) override
    {
        const auto manifest = TryRead<DLCVersion>(input);
        if (!manifest)
            return;
        const Json written = WriteJson(*manifest);
        // Compares two written forms rather than the input, which may be spaced differently or
        // have members that a manifest does not keep.
        Expect(WriteJson(FromJson<DLCVersion>(written)) == written, "a manifest reads as it was written");

        std::int64_t total = 0;
        for (const DLCFile& file : manifest->files) {
            // The updater adds the sizes up, and shows the sum.
            total += file.size;
            Expect(total >= 0, "a download has a size");
            if (!DLCBuilder::IsSafeName(file.name))
                continue;
            const Files::Path path = Files::Path("/data") / file.name;
            // Three things must hold. The name is simply appended, whereas an absolute one would
            // replace "/data". The path is already in its normal form, so it has no "." or ".."
            // steps or doubled slashes. And it ends in a file name, which "a/" does not.
            Expect(path.string() == "/data/" + file.name && path.lexically_normal().string() == path.string() &&
                       path.has_filename(),
                   "a safe name is that of a file in the data folder");
        }
    }
};

class OptionsTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        // One seed has short values throughout, and the other has a single long one of 200
        // characters with the rest left at their defaults.
        return {OptionSave{"ko", "on", "off", "on"}.Encode(), OptionSave{.Sound = std::string(200, 'x')}.Encode()};
    }

    void Run(std::string_view input) override
    {
        // Compares the options and not the bytes, so an input may be encoded differently from what
        // Encode writes and still pass.
        if (const auto options = OptionSave::Decode(input))
            Expect(OptionSave::Decode(options->Encode()) == options, "options read as they were written");
    }
};

// The pictures of the packages that the game downloads, read whole and shrunk as a smaller window reads them.
class PictureTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        Image picture(24, 16);
        // Gives the pixels varied colours and alpha. Red reaches 230 and green 225, while alpha
        // wraps around: 23 * 15 = 345 is stored as 89.
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                picture.At(x, y) = {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 15), 90,
                                    static_cast<std::uint8_t>(x * y)};
        return {picture.EncodePng(), Image(1, 1).EncodePng()};
    }

    void Run(std::string_view input) override
    {
        const std::optional<glm::ivec2> size = Png::SizeOf(input);
        const std::optional<Image> whole = Png::Decode(input);
        // The size may be known for a picture that then fails to decode, but not the other way
        // round.
        Expect(size.has_value() || !whole, "a picture that decodes has a size");
        if (!size)
            return;
        // Two thirds of 24 by 16 is 16 by 10, rounded down. A side of 1 would become 0, so 1 is
        // the least.
        const glm::ivec2 shrunk = glm::max(*size * 2 / 3, glm::ivec2(1));
        int nextRow = 0;
        const bool isRead = Png::DecodeInto(input, shrunk, [&](int y, std::span<const Pixel> row) {
            // A fault found part of the way down starts the picture again from the top.
            Expect(y == nextRow || y == 0, "rows come from the top");
            Expect(row.size() == static_cast<std::size_t>(shrunk.x), "a row is as wide as the picture");
            nextRow = y + 1;
        });
        // nextRow is one past the latest row, so after a restart from the top it still shows
        // whether the last pass got to the bottom.
        Expect(!isRead || nextRow == shrunk.y, "a picture that is read comes whole");
        // The two ways of reading must agree on refusals too, or a picture would show at one
        // window size and be missing at another.
        Expect(isRead == whole.has_value(), "a picture reads shrunk if and only if it reads whole");
    }
};

} // namespace

std::unique_ptr<Target> Pictures()
{
    return std::make_unique<PictureTarget>();
}

std::unique_ptr<Target> Seals()
{
    return std::make_unique<SealTarget>();
}

// The place of a type in this list is the first byte of its inputs. A type put in the middle makes
// existing inputs choose other readers, while one added at the end leaves the bytes below 20 as
// they were.
std::unique_ptr<Target> Tables()
{
    return std::make_unique<TableTarget<
        ArtifactTableInfo, ArtifactLvUpTableInfo, CharLevelTableInfo, CraftTableInfo, DailyRewardTableInfo,
        ForgeUpgradeCostTableInfo, HeroIconTableInfo, InventoryTableInfo, ItemTableInfo, MainQuestTableInfo,
        MapInfoTableInfo, RewardTableInfo, ShopGambleTableInfo, ShopPricePolicyTableInfo, StageInfoTableInfo,
        SubQuestGroupInfo, SubQuestMemberInfo, SubQuestSlotTableInfo, SysCommonTableInfo, TombInfoTableInfo>>();
}

std::unique_ptr<Target> Stages()
{
    return std::make_unique<StageTarget>();
}

std::unique_ptr<Target> Manifest()
{
    return std::make_unique<ManifestTarget>();
}

std::unique_ptr<Target> Options()
{
    return std::make_unique<OptionsTarget>();
}

} // namespace fuzz
