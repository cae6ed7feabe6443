#pragma once

// A node of the scene tree: a name, a place, a box for its widgets, children and components. Its parent owns it. It is
// made by Object::Create or from a Template, and Destroy ends it at the end of the frame.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
struct TemplateNode;

// Whether a search looks into inactive objects.
enum class Search { ActiveOnly, All };

// One bit for each layer name in use, of which there may be 32.
using LayerMask = std::uint32_t;
LayerMask LayerBit(std::string_view layer);

class Object final : public Entity {
public:
    // An empty object under the parent, whose layer it takes, or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string text) { name = std::move(text); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string text) { tag = std::move(text); }
    const std::string& Layer() const { return layer; }
    LayerMask LayerFlag() const { return layerBit; }
    void SetLayer(std::string_view text);
    // The names from the top of the scene down to this object, for messages.
    std::string Path() const;

    // Its own flag, and whether all above it are active too.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool flag);

    // Null at the top of the scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    // Makes it the parent's last child. Its local place stays the same, unless the world position is to be kept.
    void SetParent(Object* newParent, bool keepWorldPosition = false);
    // Do not move or add children while walking this list.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    // The nearest descendant of that name, active or not; "a/b" is the descendant b of a.
    Object* Find(std::string_view path) const;
    // Whether it is that object or lies below it.
    bool IsWithin(const Object& ancestor) const;

    // Moves it to the top of the tree, where it survives scene changes.
    void KeepAcrossScenes();
    void Destroy();
    // Deactivates the children and takes them out of the tree at once.
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }

    // z plays no part in drawing but to order what is otherwise equal. A Vec2 leaves it as it is.
    Vec3 LocalPosition() const { return position; }
    void SetLocalPosition(Vec3 place);
    void SetLocalPosition(Vec2 place) { SetLocalPosition(Vec3(place, position.z)); }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 factors);
    // In degrees against the clock.
    float LocalAngle() const { return angle; }
    void SetLocalAngle(float degrees);
    // Position zero, no rotation, unit scale.
    void ResetTransform();
    Vec3 Position() const;
    void SetPosition(Vec3 place);
    void SetPosition(Vec2 place) { SetPosition(Vec3(place, Position().z)); }
    const Affine& WorldTransform() const
    {
        if (moved)
            UpdateWorldTransform();
        return world;
    }

    Vec2 Size() const { return size; }
    void SetSize(Vec2 extent) { size = extent; }
    // Where its position lies in its box, as fractions from the bottom left.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fractions) { pivot = fractions; }
    Rect LocalBox() const { return {-size * pivot, size * (1.0F - pivot)}; }
    Rect WorldBox() const { return WorldTransform().Apply(LocalBox()); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Its OnCreate and OnEnable run inside this call when the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The first component that is a T, which may also be an interface.
    template <class T>
    T* Get() const
    {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // These three look at the object itself first.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const
    {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            if ((*child)->Matches(search))
                found = (*child)->template GetInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly)
    {
        std::vector<T*> all;
        Walk(search, [&all](Object& each) {
            for (const auto& component : each.components)
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
        });
        return all;
    }

    // Visits it and its descendants in tree order. The visitor must not change the tree.
    template <class Visitor>
    void Walk(Search search, Visitor&& visit)
    {
        visit(*this);
        for (const auto& child : children)
            if (child->Matches(search))
                child->Walk(search, visit);
    }

    // Gives the message to OnMessage of each of its components, if it is active.
    void SendMessage(std::string_view message, const std::string& argument = {});

private:
    friend class Binder;
    friend class Template;
    friend class World;

    explicit Object(std::string name);

    bool Matches(Search search) const { return activeSelf || search == Search::All; }
    Component& Attach(std::unique_ptr<Component> component);
    // A new last child that runs no hook until RefreshActive.
    Object& AddChild(std::string childName);
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void ChangeActive(bool flag);
    void MarkActive(bool flag, std::vector<Component*>& affected);
    void MarkMoved();
    void UpdateWorldTransform() const;

    std::string name;
    std::string tag;
    std::string layer;
    LayerMask layerBit = 0;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    mutable bool moved = true;

    Vec3 position{0};
    Vec2 scale{1};
    float angle = 0;
    Vec2 size{0};
    Vec2 pivot{0.5F};
    mutable Affine world;
    mutable float worldZ = 0;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    // What it was made from, if a template.
    std::shared_ptr<const TemplateNode> source;
};
