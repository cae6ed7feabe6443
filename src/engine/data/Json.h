#pragma once

// A JSON value whose objects keep their members in order. Looking into one never fails: what is absent is null. Asking
// for a value as a kind that it is not throws JsonError.

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(std::int64_t number);
    template <std::integral Number>
    Json(Number number) : Json(static_cast<std::int64_t>(number))
    {}
    Json(double number);
    Json(float number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(Array items);
    Json(Members members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    // Json::Object({{"name", "cart"}, {"size", 3}})
    static Json Object(Members members = {});
    // Accepts a byte order mark. The error says at which line and column the text goes wrong.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    // On one line, without spaces, in UTF-8.
    std::string Dump() const;
    // The same for a reader that wants texts and whole numbers spelt its own way. Each function appends one.
    struct Spelling {
        void (*text)(std::string& out, std::string_view text);
        void (*integer)(std::string& out, std::int64_t number);
    };
    std::string Dump(const Spelling& spelling) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    // Also of a real number that is whole.
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    const Json* Find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    // Null becomes an object or an array as needed. A member that exists keeps its place.
    Json& Set(std::string_view key, Json member);
    Json& Append(Json item);
    void Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    template <class Kind>
    const Kind& As(std::string_view kind) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members> value;
};
