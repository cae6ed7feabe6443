/*
 * Turns the member names given to DEFINE_COMPONENT into code that works on those members without
 * knowing their types. The macro defines the class's StaticType, with its factory and phase bits
 * worked out at compile time, and a ListFields that makes one Field for each name. Each Field
 * carries a pointer to its member and a table of functions for that member's type, which lead to
 * BindField, TargetsOf and PlainValueOf. BindField picks an overload by type and calls itself for
 * nested records.
 */
#pragma once

// DEFINE_COMPONENT(Class, fields...) stands once in a component's source file and names the members that templates set
// and the pilot reads. A field is a Ref, an OptionalRef or a vector of Refs, to an Object or a component; anything that
// FromJson reads; or a FIELDS record or a vector of records that hold such fields.

#include "engine/data/JsonFields.h"
#include "engine/scene/Binder.h"
#include "engine/scene/ComponentType.h"

// The class must have an alias Base. Its StaticType is used by address alone, so it does not
// matter which of the two is constructed first. Inherited fields come before the class's own in
// the list.
#define DEFINE_COMPONENT(Class, ...)                                                                                   \
    const ComponentType Class::StaticType(#Class, &Base::StaticType, detail::FactoryOf<Class>(),                       \
                                          detail::PhasesOf<Class>());                                                  \
    const ComponentType& Class::Type() const                                                                           \
    {                                                                                                                  \
        return StaticType;                                                                                             \
    }                                                                                                                  \
    void Class::ListFields(std::vector<Field>& list)                                                                   \
    {                                                                                                                  \
        Base::ListFields(list);                                                                                        \
        FOR_EACH_NAME(LIST_FIELD, __VA_ARGS__)                                                                         \
    }

#define LIST_FIELD(name) list.push_back(MakeField(#name, this->name));

namespace detail {

template <class T>
ComponentType::Factory FactoryOf()
{
    // False for an abstract class too, which therefore gets a null factory.
    if constexpr (std::is_default_constructible_v<T>)
        return []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    else
        return nullptr;
}

// A hook that the class does not override still has the type of Component's.
template <class T>
ComponentType::Phases PhasesOf()
{
    using Inherited = void (Component::*)();
    ComponentType::Phases phases;
    // A pointer to a member of a derived class does not convert to one of Component, so the
    // assignment compiles only if the hook is inherited from Component itself, and the bit is set
    // when it does not compile. A class that overrides only OnUpdate gets phases[1] alone; an
    // override in a class between the two counts as well.
    phases[0] = !requires(Inherited hook)
    {
        hook = &T::OnFixedUpdate;
    };
    phases[1] = !requires(Inherited hook)
    {
        hook = &T::OnUpdate;
    };
    phases[2] = !requires(Inherited hook)
    {
        hook = &T::OnAnimate;
    };
    phases[3] = !requires(Inherited hook)
    {
        hook = &T::OnLateUpdate;
    };
    return phases;
}

template <class T>
Entity* Pick(Object& object)
{
    if constexpr (std::same_as<T, Object>)
        return &object;
    else
        return object.Get<T>();
}

// Declared ahead because the overload for lists of records calls it. The overloads for Refs and
// lists must also stand before its body, or the calls there would not find them.
template <class T>
void BindField(T& value, std::string_view name, const Json* given, const Binder& binder);

template <class T>
void BindField(Ref<T>& ref, std::string_view name, const Json* given, const Binder& binder)
{
    // static_cast checks nothing, so this relies on the Binder giving back an Entity that Pick<T>
    // chose.
    ref = static_cast<T*>(binder.One(name, given, Pick<T>, false));
}

template <class T>
void BindField(OptionalRef<T>& ref, std::string_view name, const Json* given, const Binder& binder)
{
    ref = static_cast<T*>(binder.One(name, given, Pick<T>, true));
}

template <class T>
void BindField(std::vector<Ref<T>>& refs, std::string_view name, const Json* given, const Binder& binder)
{
    // The new targets replace the old ones. If Many throws, the list stays empty.
    refs.clear();
    for (Entity* target : binder.Many(name, given, Pick<T>))
        refs.emplace_back(static_cast<T*>(target));
}

template <Record T>
void BindField(std::vector<T>& records, std::string_view name, const Json* given, const Binder& binder)
{
    // A missing key keeps the records already there, while an empty array removes them.
    if (!given)
        return;
    records.clear();
    for (const Json& item : given->AsArray())
        BindField(records.emplace_back(), name, &item, binder);
}

template <class T>
void BindField(T& value, std::string_view /*name*/, const Json* given, const Binder& binder)
{
    if constexpr (Record<T> && !requires { ReadJson(*given, value); }) {
        // A copy of the given keys, from which each visited member is struck out. With members a
        // and b and the keys a and c, c is left over and refused. Without any JSON the members are
        // still visited, each with null, so that Refs inside the record reach the Binder.
        Json unused = given ? Json(given->AsObject()) : Json::Object();
        VisitFields(value, [&](std::string_view member, auto& field) {
            try {
                BindField(field, member, given ? given->Find(member) : nullptr, binder);
            } catch (const JsonError& error) {
                RethrowIn(member, error);
            }
            unused.Erase(member);
        });
        if (!unused.AsObject().empty())
            Refuse("unknown key", unused.AsObject().front().first);
    } else if (given) {
        FromJson(*given, value, UnknownMembers::Refuse);
    }
}

template <class T>
std::vector<Entity*> TargetsOf(const T& value)
{
    std::vector<Entity*> targets;
    // The type is told by what compiles: Get on the value itself, or Get on its first element.
    // Neither expression is run, so an empty list does no harm.
    if constexpr (requires { targets.push_back(value.Get()); })
        targets.push_back(value.Get());
    else if constexpr (requires { targets.push_back(value.front().Get()); })
        for (const auto& ref : value)
            targets.push_back(ref.Get());
    return targets;
}

template <class T>
Json PlainValueOf([[maybe_unused]] const T& value)
{
    // Tested first, since a named enum would also pass is_enum_v below and go to ToJson.
    if constexpr (NamedEnum<T>)
        return EnumName(value);
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>)
        return ToJson(value);
    else
        return {};
}

} // namespace detail

template <class T>
Field MakeField(std::string_view name, T& member)
{
    // Static, so that its address outlives the call. The lambdas capture nothing and become plain
    // function pointers; each casts data back to the T that it was taken from. The Field is valid
    // only as long as the member stays where it is.
    static constexpr Field::Operations Operations{
        [](void* data, std::string_view field, const Json* given, const Binder& binder) {
            detail::BindField(*static_cast<T*>(data), field, given, binder);
        },
        [](const void* data) { return detail::TargetsOf(*static_cast<const T*>(data)); },
        [](const void* data) { return detail::PlainValueOf(*static_cast<const T*>(data)); }};
    return {name, &member, &Operations};
}
