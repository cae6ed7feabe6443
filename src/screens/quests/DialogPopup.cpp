/*
 * Types out the pages of the introduction and turns them on a touch. isEnd decides what a touch
 * does: finish the page being typed, or go on to the next. IsIntroRead is set here only after the
 * last page, and from then on OnStart closes the popup at once.
 */
#include "screens/quests/DialogPopup.h"

#include "engine/core/Strings.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "foundation/text/Texts.h"
#include "gamestate/merchant/CharManager.h"

namespace {

constexpr double LetterSeconds = 0.1;

} // namespace

DEFINE_COMPONENT(DialogPopup, buttonSkip, label, index, isEnd)

void DialogPopup::OnCreate()
{
    Base::OnCreate();
    buttonSkip->onClick.Set(Bind(&DialogPopup::OnButtonSkip));
}

void DialogPopup::OnStart()
{
    if (CharManager::Instance().IsIntroRead) {
        Hide();
        return;
    }
    index = 0;
    SetUI();
}

void DialogPopup::SetUI()
{
    StartRoutine(TextReader(PageText()));
}

void DialogPopup::OnButtonSkip()
{
    if (!isEnd) {
        PlaySoundCloseButton();
        // The typing must stop first, or its next turn would replace the full page with a shorter
        // piece.
        StopAllRoutines();
        label->SetText(PageText());
        isEnd = true;
    } else if (index + 1 < labelNumber.size()) {
        PlaySoundCloseButton();
        ++index;
        SetUI();
    } else {
        CharManager::Instance().IsIntroRead = true;
        Hide();
    }
}

std::string DialogPopup::PageText() const
{
    return ReplaceAll(TextOf(labelNumber[index]), "\\n", "\n");
}

Routine DialogPopup::TextReader(std::string text)
{
    isEnd = false;
    // Cut by code points, so that a letter of several bytes is not split.
    const std::u32string letters = DecodeUtf8(text);
    for (std::size_t count = 0; count <= letters.size(); ++count) {
        label->SetText(EncodeUtf8(letters.substr(0, count)));
        co_await Seconds(LetterSeconds);
    }
    isEnd = true;
}
