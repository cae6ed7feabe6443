#pragma once

// A record lists its fields once, and the JSON reader and writer, the table reader, the text dump and the template
// binder all walk that list:
//
//     struct ItemInfo {
//         int idNum = 0;
//         int count = 0;
//         FIELDS(idNum, count)
//     };
//
// An enumeration lists its names the same way, after it and outside any class: ENUM_NAMES(Side, Left, Right).

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#define FIELDS_WITH_BASE(Base, ...)                                                                                    \
    using FieldBase = Base;                                                                                            \
    template <class Self, class Visitor>                                                                               \
    static void VisitOwnFields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visit)                          \
    {                                                                                                                  \
        FOR_EACH_NAME(VISIT_FIELD, __VA_ARGS__)                                                                        \
    }
#define FIELDS(...) FIELDS_WITH_BASE(void, __VA_ARGS__)

#define ENUM_NAMES(Type, ...)                                                                                          \
    [[maybe_unused]] constexpr auto EnumNames(Type)                                                                    \
    {                                                                                                                  \
        using Enum = Type;                                                                                             \
        return std::array{FOR_EACH_NAME(NAME_ENUMERATOR, __VA_ARGS__)};                                                \
    }

#define VISIT_FIELD(name) visit(std::string_view(#name), self.name);
#define NAME_ENUMERATOR(name) EnumEntry<Enum>{#name, Enum::name},

// Applies a macro to each of up to 80 names.
#define FOR_EACH_NAME(macro, ...) __VA_OPT__(RESCAN_64(FOR_EACH_STEP(macro, __VA_ARGS__)))
#define FOR_EACH_STEP(macro, name, ...) macro(name) __VA_OPT__(FOR_EACH_AGAIN FOR_EACH_CALL(macro, __VA_ARGS__))
#define FOR_EACH_AGAIN() FOR_EACH_STEP
#define FOR_EACH_CALL ()
#define RESCAN_64(...) RESCAN_16(RESCAN_16(RESCAN_16(RESCAN_16(__VA_ARGS__))))
#define RESCAN_16(...) RESCAN_4(RESCAN_4(RESCAN_4(RESCAN_4(__VA_ARGS__))))
#define RESCAN_4(...) RESCAN_1(RESCAN_1(RESCAN_1(RESCAN_1(__VA_ARGS__))))
#define RESCAN_1(...) __VA_ARGS__

template <class T>
concept Record = requires
{
    typename std::remove_cvref_t<T>::FieldBase;
};

enum class FieldOrder { BaseFirst, OwnFirst };

// Calls visit(name, field) for every field of the record and of its bases.
template <FieldOrder Order = FieldOrder::BaseFirst, Record T, class Visitor>
void VisitFields(T& record, Visitor&& visit)
{
    using Base = typename T::FieldBase;
    if constexpr (Order == FieldOrder::OwnFirst)
        T::VisitOwnFields(record, visit);
    if constexpr (!std::is_void_v<Base>)
        VisitFields<Order>(static_cast<std::conditional_t<std::is_const_v<T>, const Base, Base>&>(record), visit);
    if constexpr (Order == FieldOrder::BaseFirst)
        T::VisitOwnFields(record, visit);
}

template <class Enum>
struct EnumEntry {
    std::string_view name;
    Enum value;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value)
{
    EnumNames(value);
};

// The enumerator's name; empty for a value that has none.
template <NamedEnum Enum>
constexpr std::string_view EnumName(Enum value)
{
    for (const auto& entry : EnumNames(value))
        if (entry.value == value)
            return entry.name;
    return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name)
{
    for (const auto& entry : EnumNames(Enum{}))
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}
