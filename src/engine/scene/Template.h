#pragma once

// A tree of objects as data, loaded from a package. A copy is built whole and its fields are bound; only then do
// OnCreate and OnEnable run, inside the call that made it. A template that cannot be copied is a content fault.

#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string_view>

class Json;

class Template : public Asset {
public:
    static constexpr std::string_view Extension = ".template";
    static std::shared_ptr<Template> Decode(Package& package, std::string_view name, const std::string& bytes);

    // Throws JsonError.
    explicit Template(const Json& json);
    // What that object was made from, as its template has it: for the patterns that a screen keeps among its children.
    // The copy is active even if the pattern is not.
    static std::shared_ptr<Template> Of(const Object& pattern);

    const std::string& RootName() const;

    // Under the parent, or at the top of the scene; null for a broken template. An inactive copy runs no hook yet.
    Object* Instantiate(Object* parent = nullptr) const;
    Object* InstantiateInactive(Object* parent = nullptr) const;

    // The copy's component; null, and no copy, when it has none.
    template <class T>
    T* Instantiate(Object* parent = nullptr) const
    {
        Object* copy = Instantiate(parent);
        T* component = copy ? copy->Get<T>() : nullptr;
        if (copy && !component)
            copy->Destroy();
        return component;
    }

private:
    friend class Scenes;

    Template(std::shared_ptr<const TemplateNode> root, bool active) : root(std::move(root)), active(active) {}

    // Copies the root's children to the top of the scene.
    bool InstantiateAsScene() const;
    static Object& Build(const std::shared_ptr<const TemplateNode>& node, Object& parent);
    static bool BindFields(Object& object);

    std::shared_ptr<const TemplateNode> root;
    bool active = true;
};
