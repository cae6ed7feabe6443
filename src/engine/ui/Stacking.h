#pragma once

// What the interface consists of, from back to front, with the fading, clipping and button looks that each piece gets
// from those above it in the tree. Drawing and hit testing both read it, so they cannot disagree. The Interface owns
// it, and it keeps its memory from one build to the next.

#include "engine/scene/Component.h"

#include <span>

class Button;
class Panel;

class Stacking {
public:
    // What an object hands down to its children.
    struct Context {
        Rect clip;
        Color tint;
        // Applied after the world transform: the buttons' pressing down.
        Affine press;
        const Button* button = nullptr;
        int panelDepth = 0;
        int panelNumber = 0;
        int depth = 0;
    };
    enum class Role { Renderer, Target, ScrollIndicator };
    struct Piece {
        Component* component;
        Role role;
        Context context;
        std::size_t treeOrder;
    };

    // Valid until the tree changes.
    std::span<const Piece> Build(std::span<Panel* const> panels);
    // The same, but as the interface was before the panels left out were enabled, and before `kept`, or an object above
    // it, was deactivated.
    std::span<const Piece> BuildAsBefore(std::span<Panel* const> panels, std::span<const Panel* const> leftOut,
                                         const Object* kept);
    // Empty for an object that is in no panel.
    static std::optional<Context> ContextOf(const Object& object);

private:
    void Collect(const Object& object, Context context);
    void Add(Component& component, Role role, const Context& context);

    std::vector<Piece> pieces;
    int panelCount = 0;
    // Only during BuildAsBefore.
    std::span<const Panel* const> leftOut;
    const Object* kept = nullptr;
};
