#pragma once

// What a pilot's command points at. "Class" is the active component of that class, or of one derived from it, that was
// enabled last, and "Class[2]" counts the active ones in tree order. ".field" and ".field[0]" follow the bindings of
// its template, any number of times, and a closing "/name" goes to the descendant of that name.

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

#include <optional>
#include <stdexcept>

namespace pilot {

// A command that could not be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Target {
public:
    // Empty while there is no such thing in the scene. Throws a Failure for a class or field that never could be.
    static std::optional<Target> Find(std::string_view path);
    // Throws in both cases.
    static Target Require(std::string_view path);

    Object& GetObject() const { return *object; }
    bool IsVisible() const;
    // Visible and, for a button, enabled with nothing over its middle.
    bool IsReady() const;
    // Where to press it. Throws a Failure when a press there would reach something else.
    Vec2 PressPoint() const;
    std::optional<std::string> Text() const;
    // `visible`, `position`, and whichever of `enabled`, `text`, `sprite` and `value` apply.
    Json Describe() const;

private:
    explicit Target(Entity& entity);

    std::optional<Target> Follow(std::string_view step) const;
    bool TakesPressOn(const Object* hit) const;

    Object* object;
    // Null when the target is the object itself.
    Component* component;
    // Of a field that holds a plain value.
    Json value;
};

} // namespace pilot
