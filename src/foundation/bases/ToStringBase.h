#pragma once

// The base of the shared data records, which can print themselves from their FIELDS lists, a line a field:
//
//     struct PostData : ToStringBase {
//         int id = 0;
//         FIELDS(id)
//         std::string ToString() const override { return DumpFields(*this); }
//     };

#include "engine/core/Format.h"
#include "engine/data/Fields.h"

#include <ranges>
#include <string>

class ToStringBase {
public:
    virtual ~ToStringBase() = default;
    virtual std::string ToString() const = 0;

protected:
    ToStringBase() = default;
    ToStringBase(const ToStringBase&) = default;
    ToStringBase& operator=(const ToStringBase&) = default;
};

template <Record T>
std::string DumpFields(const T& record);

// A value as the dump shows it: nothing for an absent one, and for a list its length.
template <class T>
std::string DumpValue(const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_constructible_v<FormatArgument, const T&>) {
        return Format("{0}", value);
    } else if constexpr (NamedEnum<T>) {
        return std::string(EnumName(value));
    } else if constexpr (std::is_enum_v<T>) {
        return DumpValue(static_cast<std::int64_t>(value));
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (Record<T>) {
        return DumpFields(value);
    } else if constexpr (std::ranges::sized_range<T>) {
        return Format("List({0})", std::ranges::size(value));
    } else if constexpr (requires { value.first, value.second; }) {
        return Format("[{0}, {1}]", DumpValue(value.first), DumpValue(value.second));
    } else {
        return value ? DumpValue(*value) : "";
    }
}

// The record's own fields, with the items of its lists, and then the fields of its direct base, without.
template <Record T>
std::string DumpFields(const T& record)
{
    std::string text;
    const auto addLine = [&](std::string_view name, const auto& field) {
        text += Format("{0} : {1}\n", name, DumpValue(field));
    };
    T::VisitOwnFields(record, [&]<class F>(std::string_view name, const F& field) {
        addLine(name, field);
        if constexpr (std::ranges::range<F> && !std::is_convertible_v<F, std::string_view>) {
            int index = 0;
            for (const auto& item : field)
                text += Format("  [{0}] {1}\n", index++, DumpValue(item));
        }
    });
    if constexpr (Record<typename T::FieldBase>)
        T::FieldBase::VisitOwnFields(static_cast<const typename T::FieldBase&>(record), addLine);
    return text;
}
