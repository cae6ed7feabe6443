/*
 * Resolves a written path to an object, a component or a plain field value in the live scene, and
 * tells whether and where it can be pressed. Find takes the first step as a class, lets Follow
 * walk the remaining steps through field bindings, and then looks up a descendant by name. A name
 * that cannot exist throws, while something that is merely absent gives an empty result, so a
 * caller can wait for it. Visibility and press points are asked of the Interface on every call, so
 * an answer holds only for the current frame.
 */
#include "tools/pilot/Target.h"

#include "engine/data/JsonFields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <algorithm>

namespace pilot {

namespace {

// "name" or "name[index]".
struct Step {
    // With no bracket, find gives npos and the name is the whole text.
    explicit Step(std::string_view text) : name(text.substr(0, text.find('[')))
    {
        if (name.size() == text.size())
            return;
        // For "slots[2]" the name has 5 of the 8 characters, so the number starts at 6 and is 8 -
        // 5 - 2 = 1 long. Without the closing bracket the index stays empty and the step is
        // refused below.
        if (text.ends_with(']'))
            index = ParseNumber<std::size_t>(text.substr(name.size() + 1, text.size() - name.size() - 2));
        if (!index)
            throw Failure(fmt::format("\"{}\" has no valid index", text));
    }

    std::string_view name;
    std::optional<std::size_t> index;
};

Component* FindOfClass(const Step& step)
{
    const ComponentType* type = ComponentType::Find(step.name);
    if (!type)
        throw Failure(fmt::format("there is no class \"{}\"", step.name));
    std::vector<Component*> found = World::FindAllComponents<Component>();
    std::erase_if(found, [type](const Component* each) { return !each->Type().IsA(*type); });
    // Reading a missing index as 0 also catches an empty list, so max below never gets an empty
    // range.
    if (step.index.value_or(0) >= found.size())
        return nullptr;
    return step.index ? found[*step.index] : std::ranges::max(found, {}, &Component::EnableOrder);
}

} // namespace

Target::Target(Entity& entity) : object(dynamic_cast<Object*>(&entity)), component(dynamic_cast<Component*>(&entity))
{
    // A component stands for its object too, so the geometry and press checks can use object in
    // both cases.
    if (component)
        object = &component->GetObject();
}

std::optional<Target> Target::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    // Just the part before the first slash is split at dots. In "View.list/Item.1" the dot of
    // "Item.1" stays in the descendant's name.
    const auto steps = Split(path.substr(0, slash), ".");
    Component* first = FindOfClass(Step(steps.front()));
    if (!first)
        return std::nullopt;
    Target target(*first);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        std::optional<Target> next = target.Follow(steps[i]);
        if (!next)
            return std::nullopt;
        target = *std::move(next);
    }
    if (slash == std::string_view::npos)
        return target;
    // The search starts at the object of the last step, and the result refers to the descendant
    // object alone, with no component. A plain value picked up on the way is dropped.
    Object* descendant = target.object->Find(path.substr(slash + 1));
    return descendant ? std::optional(Target(*descendant)) : std::nullopt;
}

Target Target::Require(std::string_view path)
{
    std::optional<Target> target = Find(path);
    if (!target)
        throw Failure(fmt::format("{} is not in the scene", path));
    return *std::move(target);
}

std::optional<Target> Target::Follow(std::string_view text) const
{
    const Step step(text);
    std::vector<Field> fields;
    // A target without a component offers no fields, so any further step on it throws.
    if (component)
        component->ListFields(fields);
    const auto field = std::ranges::find(fields, step.name, &Field::name);
    if (field == fields.end())
        throw Failure(
            fmt::format("{} has no field \"{}\"", component ? component->Type().name : "an object", step.name));

    // A plain value has no entity of its own, so the target stays on the component that holds it
    // and carries the value along. Visibility and position are then those of the holder, and an
    // index in the step has no effect.
    if (Json plain = field->operations->value(field->data); !plain.IsNull()) {
        Target holder = *this;
        holder.value = std::move(plain);
        return holder;
    }
    const std::vector<Entity*> targets = field->operations->targets(field->data);
    const std::size_t index = step.index.value_or(0);
    // An index past the end and an unset reference both count as absent, not as a mistake in the
    // path.
    return index < targets.size() && targets[index] ? std::optional(Target(*targets[index])) : std::nullopt;
}

bool Target::IsVisible() const
{
    // Being disabled hides a target only if its component is a Renderer; a disabled button is
    // still visible, just not ready.
    if (!object->IsActive() || (component && dynamic_cast<Renderer*>(component) && !component->IsEnabled()))
        return false;
    // A mere holder of other things, like anything in the world, has no area of the interface.
    const bool hasArea = object->Size() != Vec2(0) && object->GetInParents<Panel>();
    // Something with no size, or outside a Panel, counts as visible as soon as it is active. The
    // rest must have some area left to show.
    return !hasArea || Interface::Instance().VisibleArea(*object).has_value();
}

bool Target::IsReady() const
{
    if (!IsVisible())
        return false;
    const Button* button = object->Get<Button>();
    // Without a button of its own, a target is ready once visible. PressPoint can still throw for
    // it if something covers it.
    if (!button)
        return true;
    Interface& interface = Interface::Instance();
    const auto area = interface.VisibleArea(*object);
    return button->IsEnabled() && area && TakesPressOn(interface.HitTest(area->Center())) && interface.IsSeen(*object);
}

bool Target::TakesPressOn(const Object* hit) const
{
    // Hitting nothing is never accepted, and hitting the object itself is always accepted.
    if (!hit || hit == object)
        return hit != nullptr;
    // A slot is pressed through the button in it, and a caption through the button around it.
    return !object->Get<Button>() && (hit->IsWithin(*object) || object->IsWithin(*hit));
}

Vec2 Target::PressPoint() const
{
    if (!IsVisible())
        throw Failure(object->Path() + " is not shown");
    const auto area = Interface::Instance().VisibleArea(*object);
    // What has no area in the interface is pressed at its own position, with the depth dropped.
    const Vec2 point = area ? area->Center() : Vec2(object->Position());
    if (const Object* hit = Interface::Instance().HitTest(point); !TakesPressOn(hit))
        throw Failure(fmt::format("a press on {} would hit {}", object->Path(), hit ? hit->Path() : "nothing"));
    return point;
}

std::optional<std::string> Target::Text() const
{
    // A field's value goes before any text on screen. A string is given as it is, because Dump
    // would put it in quotes.
    if (!value.IsNull())
        return value.IsString() ? value.AsString() : value.Dump();
    if (const auto* input = object->Get<TextInput>())
        return input->Text();
    const Label* label = object->GetInChildren<Label>();
    return label ? std::optional(label->ShownText()) : std::nullopt;
}

Json Target::Describe() const
{
    Json description = Json::Object({{"visible", IsVisible()}, {"position", ToJson(Vec2(object->Position()))}});
    // The object's button goes before the named component, so a caption on a disabled button
    // reports the button's state. A bare object without a button gets no "enabled".
    if (const Component* switched = object->Get<Button>() ? object->Get<Button>() : component)
        description.Set("enabled", switched->IsEnabled());
    if (const auto text = Text())
        description.Set("text", *text);

    if (const auto* sprite = object->Get<Sprite>()) {
        description.Set("sprite", sprite->SpriteName());
        description.Set("value", sprite->FillAmount());
    } else if (const auto* renderer = object->Get<SpriteRenderer>()) {
        description.Set("sprite", renderer->SpriteName());
    }

    // This comes after the sprite because both use the key "value": for a slider with a sprite on
    // the same object, the slider's position is what counts, not the fill.
    if (!value.IsNull())
        description.Set("value", value);
    else if (const auto* slider = object->Get<Slider>())
        description.Set("value", slider->Value());
    else if (const auto* toggle = object->Get<Toggle>())
        description.Set("value", toggle->Value());
    return description;
}

} // namespace pilot
