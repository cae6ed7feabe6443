/*
 * Builds an object tree by laying settings over one another. `Apply` first applies the used file
 * to the same object, then goes through the map's own entries in written order, sending each to
 * the children, a component or a property, so the later setting wins. `SetChildren` decides
 * whether an entry changes inherited children or describes new ones, and both ways lead back to
 * `Apply`. Values are read through the scope of the file that they are written in.
 */
#include "tools/content/objects/Blueprint.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

namespace content {

namespace {

// Fractions of the box from its bottom left with y upwards, so `top` is half the width and the
// full height.
constexpr std::pair<std::string_view, glm::dvec2> BoxPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5, 1}},      {"top-right", {1, 1}},
    {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}},   {"bottom-right", {1, 0}}};

// A key of an object together with its value, read as whatever the key calls for.
struct Setting {
    const Yaml& entry;
    Json value;

    const Json& Expect(bool isRight, std::string_view expected) const
    {
        if (!isRight)
            entry.Fail(fmt::format("'{}' must be {}, not {}", entry.key, expected, value.dump()));
        return value;
    }

    // A list of `least` to `most` numbers, padded with zeros.
    glm::dvec4 Numbers(std::size_t least, std::size_t most, std::string_view expected) const
    {
        // The array test must come first, as the size and the items mean nothing for other values.
        // For example, `[3, 4]` gives (3, 4, 0, 0), and callers that want fewer numbers drop the
        // rest.
        Expect(value.is_array() && value.size() >= least && value.size() <= most &&
                   std::all_of(value.begin(), value.end(), [](const Json& item) { return item.is_number(); }),
               expected);
        glm::dvec4 numbers(0);
        for (int index = 0; const Json& item : value)
            numbers[index++] = item.get<double>();
        return numbers;
    }

    // Exactly `count` numbers, or one that stands for them all.
    glm::dvec4 OneOrAll(std::size_t count, std::string_view expected) const
    {
        return value.is_number() ? glm::dvec4(value.get<double>()) : Numbers(count, count, expected);
    }

    glm::dvec2 BoxPoint() const
    {
        // A word that matches no name goes on to `Numbers`, which rejects it with the message that
        // lists the choices.
        for (const auto& [name, point] : BoxPoints)
            if (value == name)
                return point;
        return Numbers(2, 2, "center, top, bottom, left, right, a corner such as top-left, or two fractions");
    }
};

// Declared early because children are applied by the functions that `Apply` itself calls.
void Apply(Blueprint& object, const Yaml& map, const Scope& scope);

// Placement keys fill the typed fields that the layout works on; the other known keys go into
// `properties` as JSON.
void SetProperty(Blueprint& object, const Setting& setting)
{
    const std::string& key = setting.entry.key;
    const Json& value = setting.value;
    if (key == "at") {
        // Replaces the whole place: `[5, 6]` over an inherited (1, 2, 3) gives (5, 6, 0), not a
        // kept depth of 3.
        object.at = setting.Numbers(2, 3, "[x, y] or [x, y, z]");
    } else if (key == "size") {
        object.size = setting.Numbers(2, 2, "[width, height]");
        // An inset left over from a used file would make the layout work out a size and overwrite
        // this one.
        object.inset.reset();
    } else if (key == "inset") {
        object.inset = setting.OneOrAll(4, "a number or [left, top, right, bottom]");
    } else if (key == "pivot") {
        object.pivot = setting.BoxPoint();
    } else if (key == "anchor") {
        object.anchor = setting.BoxPoint();
    } else if (key == "scale") {
        const glm::dvec2 scale = setting.OneOrAll(2, "a number or [x, y]");
        // Stored as a pair even when one number was given: `scale: 2` becomes `[2.0, 2.0]`.
        object.properties[key] = {scale.x, scale.y};
    } else if (key == "angle") {
        object.properties[key] = setting.Expect(value.is_number(), "a number");
    } else if (key == "active") {
        object.properties[key] = setting.Expect(value.is_boolean(), "true or false");
    } else if (key == "tag" || key == "layer") {
        object.properties[key] = setting.Expect(value.is_primitive(), "a name");
    } else {
        setting.entry.Fail(fmt::format("unknown key '{}' (a component starts with a capital)", key));
    }
}

void SetComponent(Blueprint& object, const Yaml& entry, const Scope& scope)
{
    // The key itself may hold a parameter, so a used file can let its user choose the component.
    const std::string name = scope.Substitute(entry.key, entry);
    if (entry.kind == Yaml::Kind::Null) {
        if (object.components.erase(name) == 0)
            entry.Fail(fmt::format("there is no '{0}' to remove; to add one, write '{0}: {{}}'", name));
        return;
    }
    const Setting fields{entry, scope.Value(entry)};
    // `emplace` leaves an existing component as it is, so the fields below merge over the
    // inherited ones, and `Name: {}` adds an empty component or changes nothing.
    Json& component = *object.components.emplace(name, Json::object()).first;
    for (const auto& [field, value] : fields.Expect(fields.value.is_object(), "a map of fields").items()) {
        // A null with nothing to remove is meant for the game: it leaves an optional reference unbound.
        if (value.is_null() && component.contains(field))
            component.erase(field);
        else
            component[field].merge_patch(value);
    }
}

// The children that one entry of `children:` describes when it takes over none.
std::vector<Blueprint> NewChildren(const Yaml& entry, const Scope& scope)
{
    const Yaml* repeat = entry.Find("repeat");
    const Yaml* step = entry.Find("step");
    if (step && !repeat)
        step->Fail("'step' needs a 'repeat' beside it");

    int count = 1;
    if (repeat) {
        // Read in the outer scope: `$index` here means that of an enclosing repeat, not the one
        // about to start. A count of 0 is allowed and gives no children.
        const Setting setting{*repeat, scope.Value(*repeat)};
        count = setting.Expect(setting.value.is_number_integer() && setting.value >= 0, "a count").get<int>();
    }
    const glm::dvec3 stride = step ? Setting{*step, scope.Value(*step)}.Numbers(2, 2, "[dx, dy]") : glm::dvec4(0);

    std::vector<Blueprint> children(count);
    for (int index = 0; Blueprint & child : children) {
        // Each copy gets its own scope, so `$index` can differ in any value below it. It counts
        // from 0.
        const Scope inner = repeat ? scope.WithIndex(index) : scope;
        Apply(child, entry, inner);
        // With `repeat: 3`, the key `slot$index` gives slot0, slot1 and slot2.
        child.name = inner.Substitute(std::string(LastSegment(entry.key)), entry);
        // Added after `Apply`, which sets the place outright. With `at: [5, 0]` and `step: [10,
        // 0]`, the copies stand at x 5, 15 and 25.
        child.at += stride * static_cast<double>(index++);
    }
    return children;
}

// The nearest object, of `top` and those below it, that has a child of that name.
Blueprint* ParentOf(Blueprint& top, std::string_view name)
{
    // Goes level by level, so a shallow match wins over a deeper one in an earlier branch. The
    // pointers hold only as long as no `children` list in the tree changes.
    for (std::deque<Blueprint*> queue{&top}; !queue.empty(); queue.pop_front()) {
        for (Blueprint& child : queue.front()->children) {
            if (child.name == name)
                return queue.front();
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Changes the children of that name: removes them if the entry is null, replaces them if it has a `use:` or
// `repeat:` of its own, and merges it over them otherwise.
void ChangeChildren(Blueprint& parent, std::string_view name, const Yaml& entry, const Scope& scope)
{
    std::vector<Blueprint>& children = parent.children;
    const auto isNamed = [&](const Blueprint& child) { return child.name == name; };
    if (entry.kind == Yaml::Kind::Null) {
        std::erase_if(children, isNamed);
    } else if (entry.Find("use") || entry.Find("repeat")) {
        // The place of the first match stays right after the erasure, since nothing ahead of it is
        // removed. Replacing b in a, b, c, b with b0 and b1 gives a, b0, b1, c.
        const auto position = std::ranges::find_if(children, isNamed) - children.begin();
        const std::vector<Blueprint> replacements = NewChildren(entry, scope);
        std::erase_if(children, isNamed);
        children.insert(children.begin() + position, replacements.begin(), replacements.end());
    } else {
        // Siblings may share a name, and the entry is merged over each of them. `Apply` leaves
        // their names alone.
        for (Blueprint& child : children)
            if (isNamed(child))
                Apply(child, entry, scope);
    }
}

// For an entry `a/b`: the inherited descendant `b` of `a`.
void ChangeDescendant(Blueprint& object, const Yaml& entry, const Scope& scope)
{
    Blueprint* parent = nullptr;
    Blueprint* found = &object;
    // Each step searches the whole subtree of the object found before, so a path may leave out
    // levels: `a/b` also finds a `b` that lies deeper inside `a`.
    for (const std::string_view name : Split(entry.key, "/")) {
        parent = ParentOf(*found, name);
        if (!parent)
            entry.Fail(fmt::format("there is no '{}' for '{}' to change", name, entry.key));
        found = &*std::ranges::find(parent->children, name, &Blueprint::name);
    }
    ChangeChildren(*parent, LastSegment(entry.key), entry, scope);
}

void SetChildren(Blueprint& object, const Yaml& list, const Scope& scope)
{
    // Kept apart until the end, so that two new children of one name stay two.
    std::vector<Blueprint> added;
    for (const Yaml& item : list.Items()) {
        if (item.kind != Yaml::Kind::Map || item.nodes.size() != 1)
            item.Fail("a child is written '- name: {...}', with its keys indented further than its name");
        const Yaml& entry = item.nodes.front();

        // `ParentOf` looks at the object's own children first, so it returns the object itself
        // exactly when a direct child has the name. A match further down does not count, and the
        // entry then makes a new child; reaching deeper takes a path with a slash.
        if (entry.key.find('/') != std::string::npos)
            ChangeDescendant(object, entry, scope);
        else if (ParentOf(object, entry.key) == &object)
            ChangeChildren(object, entry.key, entry, scope);
        else if (entry.kind == Yaml::Kind::Null)
            entry.Fail(fmt::format("there is no '{0}' to remove; to add one, write '{0}: {{}}'", entry.key));
        else
            std::ranges::move(NewChildren(entry, scope), std::back_inserter(added));
    }
    // New children come after the inherited ones, in the order written.
    std::ranges::move(added, std::back_inserter(object.children));
}

void Apply(Blueprint& object, const Yaml& map, const Scope& scope)
{
    // Applied before anything else, wherever `use:` stands in the map, so that this map's own
    // entries override it.
    if (const std::optional<Scope> used = scope.Used(map))
        Apply(object, used->Document(), *used);
    // Set after the used file has put in its own place, so errors point to the map that was
    // applied last.
    object.source = map.source;

    // `NewChildren` has already dealt with these two keys for a child. At the top of a file they
    // have no meaning and end up in `SetProperty` as unknown keys.
    const bool isChild = &map != &scope.Document();
    for (const Yaml& entry : map.Entries()) {
        if (IsReuseKey(entry.key) || (isChild && (entry.key == "repeat" || entry.key == "step")))
            continue;
        if (entry.key == "children")
            SetChildren(object, entry, scope);
        else if (entry.key.starts_with('$') || std::isupper(static_cast<unsigned char>(entry.key[0])))
            SetComponent(object, entry, scope);
        else
            SetProperty(object, {entry, scope.Value(entry)});
    }
}

} // namespace

Blueprint Blueprint::Read(const Scope& file, std::string name)
{
    Blueprint object;
    Apply(object, file.Document(), file);
    object.name = std::move(name);
    return object;
}

} // namespace content
