/*
 * Shows one notice or question at a time and passes the outcome to a callback. Tell and Ask both
 * go through Open, which reads the texts by the page's name and returns whether the dialog was
 * shown. The outcome then comes from Close, when a button is clicked, or from OnDisable, when the
 * dialog goes away without one.
 */
#include "standin/sdk/SdkDialog.h"

#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/text/Texts.h"

namespace standin {
namespace {

constexpr int DepthOverLoadingPopup = 20'000;

} // namespace

DEFINE_COMPONENT(SdkDialog, labelTitle, labelBody, buttonGrid, okButton, cancelButton)

bool SdkDialog::Tell(const SdkCall& call, std::string_view page, Arguments arguments, Action<> onClosed)
{
    // A notice has no choice to report, so the flag is dropped and every way of closing it counts
    // the same.
    return Open(call, page, arguments, false, [onClosed = std::move(onClosed)](bool) { onClosed(); });
}

bool SdkDialog::Ask(const SdkCall& call, std::string_view page, Arguments arguments, Action<bool> onAnswer)
{
    return Open(call, page, arguments, true, std::move(onAnswer));
}

bool SdkDialog::Open(const SdkCall& call, std::string_view page, Arguments arguments, bool asks, Action<bool> onAnswer)
{
    // A tap and the back key in one frame, or an answer that comes while the player looks at another page.
    if (World::FindComponent<SdkDialog>()) {
        // Here the call gets the error and onAnswer does not run; when no dialog can be made,
        // below, onAnswer hears false instead.
        call.Fail(CorvResult::IN_PROGRESS);
        return false;
    }
    SdkDialog* dialog = Create<SdkDialog>("Sdk/SdkDialog");
    if (!dialog) {
        onAnswer(false);
        return false;
    }
    dialog->onAnswer = std::move(onAnswer);
    dialog->Get<Panel>()->SetDepth(Depth() + DepthOverLoadingPopup);

    // A page's name is the stem of its text keys. A question needs _TITLE, _BODY, _OK and _CANCEL;
    // a notice needs the first two and shares SDK_CLOSE.
    const auto text = [&](const char* part) { return TextOf(std::string(page) + part); };
    dialog->labelTitle->SetText(text("_TITLE"));
    dialog->labelBody->SetText(FormatList(text("_BODY"), arguments));
    dialog->okButton->GetObject().GetInChildren<Label>()->SetText(asks ? text("_OK") : TextOf("SDK_CLOSE"));
    dialog->cancelButton->SetActive(asks);
    if (asks)
        dialog->cancelButton->GetObject().GetInChildren<Label>()->SetText(text("_CANCEL"));
    dialog->buttonGrid->Reposition();
    return true;
}

void SdkDialog::OnCreate()
{
    Base::OnCreate();
    okButton->onClick.Add(Bind([this] { Close(true); }));
    cancelButton->onClick.Add(Bind([this] { Close(false); }));
}

void SdkDialog::OnDisable()
{
    // Going away without a click counts as a refusal.
    std::exchange(onAnswer, {})(false);
}

void SdkDialog::Close(bool agreed)
{
    // Taken out before Hide, so that OnDisable cannot answer false ahead of the player's choice.
    const Action<bool> answer = std::exchange(onAnswer, {});
    PlaySoundCloseButton();
    Hide();
    answer(agreed);
}

} // namespace standin
