/*
 * Parses JSON into a tree of constant nodes and makes object trees from it. Copying takes two
 * passes: Build creates the objects with their components, then BindFields fills in the
 * components' fields, so that binding finds the whole tree in place. Activation comes last, and a
 * copy that fails to bind is taken out and freed before that.
 */
#include "engine/scene/Template.h"

#include "engine/core/ContentFaults.h"
#include "engine/data/JsonFields.h"
#include "engine/scene/Binder.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>

struct TemplateNode {
    std::string name;
    // The file and line that it was written at.
    std::string source;
    Vec3 at{0};
    Vec2 scale{1};
    float angle = 0;
    Vec2 size{0};
    Vec2 pivot{0.5F};
    bool active = true;
    std::string tag;
    // Its parent's when empty.
    std::string layer;
    // These are what FromJson reads; the two members below are filled by ReadNode.
    FIELDS(name, source, at, scale, angle, size, pivot, active, tag, layer)

    std::vector<std::pair<const ComponentType*, Json>> components;
    std::vector<std::shared_ptr<const TemplateNode>> children;
};

namespace {

// Recurses through the children; an exception from any depth leaves no partial tree behind.
std::shared_ptr<const TemplateNode> ReadNode(const Json& json)
{
    auto node = std::make_shared<TemplateNode>(FromJson<TemplateNode>(json));
    if (const Json* components = json.Find("components")) {
        for (const auto& [name, fields] : components->AsObject()) {
            const ComponentType* type = ComponentType::Find(name);
            // A type without `make` is refused too, since Build could not create it.
            if (!type || !type->make)
                throw JsonError(fmt::format("{}: unknown component \"{}\"", node->source, name));
            // Null counts as an empty object, because BindComponent reads the fields as one.
            node->components.emplace_back(type, fields.IsNull() ? Json::Object() : fields);
        }
    }
    if (const Json* children = json.Find("children"))
        for (const Json& child : children->AsArray())
            node->children.push_back(ReadNode(child));
    return node;
}

void BindComponent(Component& component, const Json& given)
{
    // Unknown names are refused before anything is bound, so a misspelt field is an error and not
    // silently ignored.
    std::vector<Field> fields;
    component.ListFields(fields);
    for (const auto& [name, value] : given.AsObject())
        if (std::ranges::find(fields, name, &Field::name) == fields.end())
            detail::Refuse("unknown field", name);

    const Binder binder(component.GetObject());
    // Goes through the declared fields, not the given ones, so that `bind` is also called for a
    // field that the template leaves out.
    for (const Field& field : fields) {
        try {
            field.operations->bind(field.data, field.name, given.Find(field.name), binder);
        } catch (const JsonError& error) {
            detail::RethrowIn(field.name, error);
        }
    }
}

} // namespace

std::shared_ptr<Template> Template::Decode(Package& /*package*/, std::string_view /*name*/, const std::string& bytes)
{
    return std::make_shared<Template>(Json::Parse(bytes));
}

// `active` can read `root` because the class declares `root` first.
Template::Template(const Json& json) : root(ReadNode(json)), active(root->active) {}

std::shared_ptr<Template> Template::Of(const Object& pattern)
{
    // Build stored the node in the object, so nothing is parsed again, and changes made to the
    // object since then are not carried over.
    if (!pattern.source)
        throw std::logic_error(pattern.Path() + " was not made from a template");
    return std::make_shared<Template>(Template(pattern.source, true));
}

const std::string& Template::RootName() const
{
    return root->name;
}

Object* Template::Instantiate(Object* parent) const
{
    Object* copy = InstantiateInactive(parent);
    // Restores the flag that InstantiateInactive cleared; only now can hooks run.
    if (copy)
        copy->SetActive(active);
    return copy;
}

Object* Template::InstantiateInactive(Object* parent) const
{
    Object& copy = Build(root, parent ? *parent : World::Instance().SceneRoot());
    // Build has copied the root's own flag; it is cleared directly, so that the copy stays
    // inactive even below an active parent.
    copy.activeSelf = false;
    if (BindFields(copy))
        return &copy;
    // Detach hands over ownership, and the reset frees the copy at once instead of queueing it, as
    // none of its hooks has run.
    copy.Detach().reset();
    return nullptr;
}

bool Template::InstantiateAsScene() const
{
    Object& top = World::Instance().SceneRoot();
    std::vector<Object*> copies;
    copies.reserve(root->children.size());
    for (const auto& child : root->children)
        copies.push_back(&Build(child, top));

    // The first failure ends the binding, and then the copies are removed together, including
    // those already bound.
    if (!std::ranges::all_of(copies, [](Object* copy) { return BindFields(*copy); })) {
        for (Object* copy : copies)
            copy->Detach().reset();
        return false;
    }
    top.ChangeActive(true);
    return true;
}

Object& Template::Build(const std::shared_ptr<const TemplateNode>& node, Object& parent)
{
    Object& object = parent.AddChild(node->name);
    object.source = node;
    object.position = node->at;
    object.scale = node->scale;
    object.angle = node->angle;
    object.size = node->size;
    object.pivot = node->pivot;
    object.activeSelf = node->active;
    object.tag = node->tag;
    if (!node->layer.empty())
        object.SetLayer(node->layer);

    // One component per entry, in the node's order; BindFields pairs them up again by index.
    for (const auto& [type, fields] : node->components)
        object.Attach(type->make());
    for (const auto& child : node->children)
        Build(child, object);
    return object;
}

// Expects an object fresh from Build, whose `source` is set and whose components still match the
// node's entries.
bool Template::BindFields(Object& object)
{
    const TemplateNode& node = *object.source;
    for (std::size_t i = 0; i < node.components.size(); ++i) {
        const auto& [type, fields] = node.components[i];
        try {
            BindComponent(*object.components[i], fields);
        } catch (const JsonError& error) {
            ContentFaults::Report("broken template", fmt::format("{}: {}: {}", node.source, type->name, error.what()));
            return false;
        }
    }
    return std::ranges::all_of(object.children, [](const auto& child) { return BindFields(*child); });
}
