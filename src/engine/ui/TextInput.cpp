/*
 * Edits a line of text from keyboard events and shows it through a label. The committed text and
 * the syllable being composed are kept apart; Text joins them within the limits, and Show passes
 * the result to the label. The Interface holds the focus for one field at a time, and Blur merges
 * the syllable into the text. Only Edit calls onChange, so setting the text from code does not.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

#include <cmath>

DEFINE_COMPONENT(TextInput, text, maxLength, focusOnShow, label, placeholder)

namespace {

constexpr double BlinkSeconds = 0.5;

// Without control characters, and cut to the limit.
std::string Accepted(std::string_view text, int maxLength)
{
    // The limit counts decoded characters instead of bytes, so the cut cannot fall inside a UTF-8
    // sequence.
    std::u32string letters = DecodeUtf8(text);
    std::erase_if(letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7f'; });
    if (maxLength > 0 && std::ssize(letters) > maxLength)
        letters.resize(static_cast<std::size_t>(maxLength));
    return EncodeUtf8(letters);
}

} // namespace

std::string TextInput::Text() const
{
    return Accepted(text + composition, maxLength);
}

void TextInput::SetText(std::string_view value)
{
    text = Accepted(value, maxLength);
    composition.clear();
    Show();
}

bool TextInput::HasFocus() const
{
    return Interface::Instance().Focus() == this;
}

void TextInput::Focus()
{
    if (HasFocus() || !IsActiveAndEnabled())
        return;
    // The other field must let go first: its Blur clears the focus and turns text input off, which
    // would undo the next steps.
    if (TextInput* other = Interface::Instance().Focus())
        other->Blur();
    Interface::Instance().focus = this;
    Input::Instance().SetWantsText(true);
    lastEditTime = Time::Real();
}

void TextInput::Blur()
{
    if (!HasFocus())
        return;
    Interface::Instance().focus = nullptr;
    Input::Instance().SetWantsText(false);
    // Has to come before the composition is cleared, or the unfinished syllable would be lost.
    text = Text();
    composition.clear();
    label->SetCaret(false);
}

void TextInput::Edit(const InputEvent& event)
{
    const std::string before = Text();
    switch (event.type) {
    case InputEvent::Type::Text: SetText(text + event.text); break;
    case InputEvent::Type::Composition: composition = event.text; break;
    case InputEvent::Type::Backspace:
        // While a syllable is being composed the key belongs to the input method.
        if (const std::u32string letters = DecodeUtf8(text); composition.empty() && !letters.empty())
            text = EncodeUtf8(letters.substr(0, letters.size() - 1));
        break;
    // The focus is given up before the listeners run, so one of them can call Focus again and keep
    // it.
    case InputEvent::Type::Submit: Blur(); return onSubmit();
    default: return;
    }
    lastEditTime = Time::Real();
    Show();
    if (Text() != before)
        onChange();
}

void TextInput::OnEnable()
{
    Show();
    if (focusOnShow)
        Focus();
}

void TextInput::OnUpdate()
{
    // Counted from the last edit, so the caret is lit right after a key: on at 0.3 seconds, off at
    // 0.7, on again at 1.2.
    label->SetCaret(HasFocus() && std::fmod(Time::Real() - lastEditTime, 2 * BlinkSeconds) < BlinkSeconds);
}

void TextInput::OnPress(bool isPressed)
{
    if (isPressed)
        Focus();
}

void TextInput::Show()
{
    label->SetMarkup(false);
    label->SetText(Text());
    if (placeholder)
        placeholder->SetActive(label->Text().empty());
}
