#pragma once

// A one-line text field. A click gives it the focus, and while it has that it takes what is typed and shows the
// syllable that an input method is composing.

#include "engine/ui/PointerTarget.h"

class Label;
struct InputEvent;

class TextInput : public PointerTarget {
    COMPONENT(TextInput, PointerTarget)

public:
    Listeners<> onChange;
    // The Enter key.
    Listeners<> onSubmit;

    // All that the field shows, the unfinished syllable included.
    std::string Text() const;
    void SetText(std::string_view value);

    bool HasFocus() const;
    void Focus();
    // Keeps the unfinished syllable and gives up the focus.
    void Blur();
    // Takes a keyboard event, which the interface gives to the field that has the focus.
    void Edit(const InputEvent& event);

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Blur(); }
    void OnPress(bool isPressed) override;

private:
    void Show();

    std::string text;
    // In characters; 0 for no limit.
    int maxLength = 0;
    bool focusOnShow = false;
    Ref<Label> label;
    // Shown while the field is empty.
    OptionalRef<Object> placeholder;

    std::string composition;
    double lastEditTime = 0;
};
