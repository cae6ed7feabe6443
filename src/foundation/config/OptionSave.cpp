/*
 * Writes and reads the four stored options as a single serialised object. Encode emits the header,
 * library, class description, values and end mark in that order, and Decode walks the same order
 * with ReadPreamble and ReadValues. The Members table drives both directions, so names, types and
 * values stay in step. A failed check while reading throws Malformed, which Decode turns into an
 * empty result.
 */
#include "foundation/config/OptionSave.h"

#include <array>
#include <cstdint>
#include <map>

namespace {

// These bytes open the records in the file, so their values are fixed by the format.
enum RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

constexpr std::uint8_t StringMemberType = 1;
constexpr std::string_view LibraryName = "Trundle, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view ClassName = "PlayerOption+OptionSave";

struct Member {
    std::string_view name;
    std::optional<std::string> OptionSave::*field;
};

// The order is part of the file: names and values are written in it, and ReadPreamble refuses
// names in another order.
constexpr std::array<Member, 4> Members{{{"Lang", &OptionSave::Lang},
                                         {"Sound", &OptionSave::Sound},
                                         {"AlarmAll", &OptionSave::AlarmAll},
                                         {"AlarmGame", &OptionSave::AlarmGame}}};

struct Writer {
    void Byte(std::uint8_t value) { bytes += static_cast<char>(value); }

    void Int(std::int32_t value)
    {
        // The lowest byte goes first, so 1 is written as 01 00 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<std::uint8_t>(value >> shift));
    }

    // The length comes first, seven bits a byte.
    void Text(std::string_view text)
    {
        std::size_t length = text.size();
        // A set high bit says that more bytes follow: a length of 200 becomes C8 01.
        for (; length >= 0x80; length >>= 7)
            Byte(static_cast<std::uint8_t>(length | 0x80));
        Byte(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    std::string bytes;
};

struct Malformed {};

void Expect(bool holds)
{
    if (!holds)
        throw Malformed();
}

struct Reader {
    // Checks the count before cutting, so a length beyond the input is refused. The result is a
    // view into the caller's bytes, not a copy.
    std::string_view Take(std::uint64_t count)
    {
        Expect(count <= bytes.size());
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

    std::int32_t Int()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= std::uint32_t{Byte()} << shift;
        return static_cast<std::int32_t>(value);
    }

    std::string_view Text()
    {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Allows five length bytes at most; their 35 bits fit the 64-bit length, and Take then
            // checks it against what is left.
            Expect(shift <= 28);
            const std::uint8_t part = Byte();
            length |= std::uint64_t{part & 0x7fu} << shift;
            if (part < 0x80)
                return Take(length);
        }
    }

    std::string_view bytes;
};

void ReadPreamble(Reader& in)
{
    Expect(in.Byte() == SerializedStreamHeader);
    const std::int32_t rootId = in.Int();
    in.Int(); // the id of a header array, which only remote calls have
    // The format's major and minor version, 1 and 0.
    Expect(in.Int() == 1 && in.Int() == 0);

    Expect(in.Byte() == BinaryLibrary);
    const std::int32_t libraryId = in.Int();
    // The library's name is read past without comparison; only its id matters, which the class
    // record must repeat at its end.
    in.Text();

    // The operands consume input from left to right, so their order must follow the file's.
    Expect(in.Byte() == ClassWithMembersAndTypes && in.Int() == rootId && in.Text() == ClassName);
    Expect(in.Int() == std::ssize(Members));
    for (const Member& member : Members)
        Expect(in.Text() == member.name);
    for (std::size_t i = 0; i < Members.size(); ++i)
        Expect(in.Byte() == StringMemberType);
    Expect(in.Int() == libraryId);
}

OptionSave ReadValues(Reader& in)
{
    OptionSave option;
    std::map<std::int32_t, std::string_view> strings;
    for (const Member& member : Members) {
        const std::uint8_t type = in.Byte();
        if (type == ObjectNull)
            continue;
        const std::int32_t id = in.Int();
        // Each string must bring a new id. A later member may refer back to it instead of
        // repeating the text, but a reference to an id not yet read is refused.
        if (type == BinaryObjectString)
            Expect(strings.emplace(id, in.Text()).second);
        else
            Expect(type == MemberReference && strings.contains(id));
        option.*member.field = strings[id];
    }
    Expect(in.Byte() == MessageEnd);
    return option;
}

} // namespace

std::string OptionSave::Encode() const
{
    constexpr std::int32_t RootId = 1;
    constexpr std::int32_t LibraryId = 2;

    Writer out;
    out.Byte(SerializedStreamHeader);
    for (const std::int32_t value : {RootId, -1, 1, 0})
        out.Int(value);

    out.Byte(BinaryLibrary);
    out.Int(LibraryId);
    out.Text(LibraryName);

    out.Byte(ClassWithMembersAndTypes);
    out.Int(RootId);
    out.Text(ClassName);
    out.Int(Members.size());
    for (const Member& member : Members)
        out.Text(member.name);
    // One type byte for each member, as all of them are strings.
    out.bytes.append(Members.size(), StringMemberType);
    out.Int(LibraryId);

    // Strings are numbered on from the library's id, so the first one present gets 3 and the next
    // 4; an absent value uses up no number.
    std::int32_t lastId = LibraryId;
    for (const Member& member : Members) {
        const std::optional<std::string>& value = this->*member.field;
        out.Byte(value ? BinaryObjectString : ObjectNull);
        if (value) {
            out.Int(++lastId);
            out.Text(*value);
        }
    }
    out.Byte(MessageEnd);
    return out.bytes;
}

std::optional<OptionSave> OptionSave::Decode(std::string_view bytes)
{
    try {
        Reader in{bytes};
        ReadPreamble(in);
        return ReadValues(in);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}
