/*
 * Parses, writes and queries JSON values held in a variant. Parse runs the library's event parser
 * over a Builder, which stacks the unclosed containers and puts each finished value into the
 * innermost one; Dump walks the value recursively and leaves texts and integers to a Spelling.
 * Wrong syntax or a wrong kind on reading throws JsonError, which TryParse turns into an empty
 * optional. Find, Set and Append give access into vectors, so what they return may dangle once the
 * container gains or loses an element.
 */
#include "engine/data/Json.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

// Builds the value as the parser goes.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override
    {
        // The parser reports non-negative integers here. From 2^63 on they no longer fit the
        // signed type, so they become doubles and may lose their low digits.
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override
    {
        open.back().first = std::move(name);
        return true;
    }
    // The parser's own message quotes the text, which may hold a secret: keep only the place.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string_view message = error.what();
        const std::size_t place = message.find(" at line");
        throw JsonError(fmt::format("malformed JSON{}", place == std::string_view::npos
                                                            ? ""
                                                            : message.substr(place, message.find(':', place) - place)));
    }

private:
    // Copying, writing and destroying a value all recurse.
    static constexpr std::size_t MaxDepth = 128;

    // The empty key is a placeholder: key() fills it before each member of an object, and for an
    // array it stays unused.
    bool Open(Json container)
    {
        // 128 containers may be open at once; the next one throws before it is stored.
        if (open.size() == MaxDepth)
            throw JsonError("JSON nested too deeply");
        open.emplace_back("", std::move(container));
        return true;
    }
    // For {"a":[1]} the array closes first: it leaves the stack and Add sets it under "a", the key
    // still waiting beside the object. The object then closes with nothing open and becomes the
    // result.
    bool Close()
    {
        // Moved out before the pop destroys it, and popped before Add, which must find the parent
        // on top.
        Json container = std::move(open.back().second);
        open.pop_back();
        return Add(std::move(container));
    }
    // A key that occurs twice in an object keeps its first place and its last value, because Set
    // overwrites.
    bool Add(Json item)
    {
        if (open.empty())
            result = std::move(item);
        else if (auto& [key, container] = open.back(); container.IsObject())
            container.Set(key, std::move(item));
        else
            container.Append(std::move(item));
        return true;
    }

    // The containers not yet closed, each with the key of the member being read.
    Json::Members open;
};

void WriteString(std::string& out, std::string_view text)
{
    // The two strings run in parallel: the newline is at index 4 of the first, and index 4 of the
    // second is its escape letter, n.
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escapes = "\"\\bfnrt";

    out += '"';
    while (!text.empty()) {
        // Reading by code point rather than copying bytes means that malformed input is written as
        // U+FFFD and the output stays valid UTF-8.
        const char32_t point = TakeCodePoint(text);
        // Without the limit the cast could cut a larger point down to a special character: U+010A
        // would become a newline.
        const std::size_t special = point < 0x80 ? Special.find(static_cast<char>(point)) : std::string_view::npos;
        if (special != std::string_view::npos)
            out.append({'\\', Escapes[special]});
        else if (point < 0x20)
            out += fmt::format("\\u{:04x}", static_cast<int>(point));
        else
            out += EncodeUtf8({&point, 1});
    }
    out += '"';
}

void WriteInteger(std::string& out, std::int64_t number)
{
    out += std::to_string(number);
}

void Write(std::string& out, const Json& json, const Json::Spelling& spelling)
{
    // std::exchange yields the empty string for the first element and a comma for each later one.
    const char* separator = "";
    if (json.IsObject()) {
        out += '{';
        for (const auto& [key, member] : json.AsObject()) {
            spelling.text(out += std::exchange(separator, ","), key);
            Write(out += ':', member, spelling);
        }
        out += '}';
    } else if (json.IsArray()) {
        out += '[';
        for (const Json& item : json.AsArray())
            Write(out += std::exchange(separator, ","), item, spelling);
        out += ']';
    } else if (json.IsString()) {
        spelling.text(out, json.AsString());
    } else if (json.IsInteger()) {
        // Tested before IsNumber, which is also true of integers, so that large ones keep their
        // exact digits instead of passing through a double.
        spelling.integer(out, json.AsInteger());
    } else if (json.IsNumber() && std::isfinite(json.AsNumber())) {
        out += fmt::format("{}", json.AsNumber());
    } else if (json.IsBool()) {
        out += json.AsBool() ? "true" : "false";
    } else {
        // NaN and the infinities end here along with null, since JSON has no spelling for them.
        out += "null";
    }
}

} // namespace

// The variant's first alternative is nullptr_t, so a default value is null.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
// By way of its shortest text, so that 0.1F is written as 0.1.
Json::Json(float number) : value(ParseNumber<double>(fmt::format("{}", number)).value_or(number)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other)
{
    // Copied first, since the other may be a part of this.
    return *this = Json(other);
}

// The Members constructor makes the result an object even when the list is empty, where a default
// Json would be null.
Json Json::Object(Members members)
{
    return members;
}

Json Json::Parse(std::string_view text)
{
    Builder builder;
    // The returned flag can be ignored, because a syntax error leaves by an exception from
    // parse_error.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

// An empty optional means that the text was malformed; the text "null" gives an optional holding a
// null value.
std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
    return Dump({WriteString, WriteInteger});
}

std::string Json::Dump(const Spelling& spelling) const
{
    std::string out;
    Write(out, *this, spelling);
    return out;
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::nullptr_t>(value);
}

bool Json::IsBool() const
{
    return std::holds_alternative<bool>(value);
}

bool Json::IsInteger() const
{
    return std::holds_alternative<std::int64_t>(value);
}

bool Json::IsNumber() const
{
    return IsInteger() || std::holds_alternative<double>(value);
}

bool Json::IsString() const
{
    return std::holds_alternative<std::string>(value);
}

bool Json::IsArray() const
{
    return std::holds_alternative<Array>(value);
}

bool Json::IsObject() const
{
    return std::holds_alternative<Members>(value);
}

// Matches the stored alternative exactly. Conversions between the two kinds of number belong to
// AsInteger and AsNumber.
template <class Kind>
const Kind& Json::As(std::string_view kind) const
{
    if (const auto* found = std::get_if<Kind>(&value))
        return *found;
    throw JsonError(fmt::format("expected {}", kind));
}

bool Json::AsBool() const
{
    return As<bool>("true or false");
}

std::int64_t Json::AsInteger() const
{
    // This is 2^53, up to which a double can hold every whole number. So 3.0 reads as 3, while
    // 3.5, NaN and anything larger fall through to As, which throws.
    constexpr double LargestExact = 1LL << std::numeric_limits<double>::digits;
    if (const auto* real = std::get_if<double>(&value);
        real && std::abs(*real) <= LargestExact && *real == std::trunc(*real))
        return static_cast<std::int64_t>(*real);
    return As<std::int64_t>("a whole number");
}

double Json::AsNumber() const
{
    // An integer beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsString() const
{
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const
{
    return As<Array>("a list");
}

const Json::Members& Json::AsObject() const
{
    return As<Members>("an object");
}

const Json* Json::Find(std::string_view key) const
{
    // A linear search that returns the first match. Set keeps keys unique, but a Members list
    // passed to the constructor is not checked for duplicates.
    if (const auto* members = std::get_if<Members>(&value))
        for (const auto& [name, member] : *members)
            if (name == key)
                return &member;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const
{
    // A lasting null to refer to when the key is absent, which lets lookups be chained:
    // json["a"]["b"] is null even if there is no "a".
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::Set(std::string_view key, Json member)
{
    if (IsNull())
        value = Members();
    // For a value that is neither null nor an object, std::get throws std::bad_variant_access, not
    // JsonError.
    auto& members = std::get<Members>(value);
    for (auto& [name, old] : members)
        if (name == key)
            return old = std::move(member);
    return members.emplace_back(key, std::move(member)).second;
}

Json& Json::Append(Json item)
{
    if (IsNull())
        value = Array();
    return std::get<Array>(value).emplace_back(std::move(item));
}

void Json::Erase(std::string_view key)
{
    // Removes every member with this key; a value that is not an object is left as it is.
    if (auto* members = std::get_if<Members>(&value))
        std::erase_if(*members, [key](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const
{
    // The variant holds 1 and 1.0 as different alternatives and would call them unequal, so mixed
    // numbers are compared as doubles. Two integers still compare exactly. Lists and objects
    // compare element by element through this operator, so the order of members counts.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsNumber() == other.AsNumber();
    return value == other.value;
}
