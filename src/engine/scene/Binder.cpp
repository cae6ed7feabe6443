/*
 * Resolves a component's reference fields to entities, by the path that the data gives or else by
 * the field's own name. One and Many choose the search, and PickFrom refuses an object that lacks
 * the wanted kind, even for an optional field.
 */
#include "engine/scene/Binder.h"

#include "engine/data/JsonFields.h"

namespace {

Entity* PickFrom(Object& object, Binder::Pick pick)
{
    Entity* picked = pick(object);
    if (!picked)
        detail::Refuse("no component of the field's kind on", object.Name());
    return picked;
}

} // namespace

Entity* Binder::One(std::string_view field, const Json* given, Pick pick, bool optional) const
{
    if (given)
        return given->IsNull() && optional ? nullptr : Named(given->AsString(), pick);
    if (Object* found = object.Find(field))
        return PickFrom(*found, pick);
    if (!optional)
        detail::Refuse("no descendant is named", field);
    return nullptr;
}

std::vector<Entity*> Binder::Many(std::string_view field, const Json* given, Pick pick) const
{
    std::vector<Entity*> all;
    if (given && given->IsArray()) {
        for (const Json& path : given->AsArray())
            all.push_back(Named(path.AsString(), pick));
        return all;
    }

    // A lone string is compared with descendants' names and gathers every match, whereas an array
    // resolves each entry as a path and may be empty.
    const std::string_view name = given ? given->AsString() : field;
    object.Walk(Search::All, [&](Object& each) {
        if (&each != &object && each.Name() == name)
            all.push_back(PickFrom(each, pick));
    });
    if (all.empty())
        detail::Refuse("no descendant is named", name);
    return all;
}

Entity* Binder::Named(std::string_view path, Pick pick) const
{
    if (path == ".")
        return PickFrom(object, pick);
    // Widens the search one parent at a time, so the match under the nearest ancestor wins.
    for (Object* around = &object; around; around = around->parent) {
        if (Object* found = around->Find(path))
            return PickFrom(*found, pick);
    }
    detail::Refuse("no object is named", path);
}
