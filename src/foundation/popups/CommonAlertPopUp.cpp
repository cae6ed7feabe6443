/*
 * Builds an alert from a template, fills in its texts and shows one button or two. The two-button
 * Create starts from the one-button Create and adds the second button, so closeButton is the right
 * one there. Optional parts that a template lacks are skipped.
 */
#include "foundation/popups/CommonAlertPopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/widgets/MVLabel.h"

namespace {

// Added to the running depth: at a depth of 7 the alert's panel gets 1007, and alerts opened over
// each other still keep their order.
constexpr int DepthOverPopups = 1000;

void SetCaption(const Ref<Button>& button, std::string_view key)
{
    if (auto* caption = button ? button->GetObject().GetInChildren<MVLabel>() : nullptr)
        caption->SetKey(key);
}

} // namespace

DEFINE_COMPONENT(CommonAlertPopUp, labelTitle, labelBody, anotherButton, buttonGrid, titlePlate)

CommonAlertPopUp* CommonAlertPopUp::Create(std::string_view res, std::string_view body, std::string_view title,
                                           Action<> onClose, std::string_view textKeyClose)
{
    auto* alert = MonoPopupBehaviour::Create<CommonAlertPopUp>(res, std::move(onClose));
    if (!alert)
        return nullptr;
    alert->SetUI(body, title);
    alert->ShowButtons(false);
    if (auto* panel = alert->Get<Panel>())
        panel->SetDepth(Depth() + DepthOverPopups);
    SetCaption(alert->closeButton, textKeyClose);
    return alert;
}

CommonAlertPopUp* CommonAlertPopUp::Create(std::string_view res, std::string_view body, std::string_view title,
                                           Action<> onClose, Action<> onButton, std::string_view textKeyLeft,
                                           std::string_view textKeyRight)
{
    // The right key goes in as the close key, since closeButton serves as the right button.
    CommonAlertPopUp* alert = Create(res, body, title, std::move(onClose), textKeyRight);
    if (!alert)
        return nullptr;
    alert->ShowButtons(true);
    // Added behind the Hide that WireButtons put on the button, so the alert and its onClose are
    // done first. It has to come after the popup is enabled, because WireButtons replaces the
    // handlers.
    alert->closeButton->onClick.Add(std::move(onButton));
    SetCaption(alert->anotherButton, textKeyLeft);
    return alert;
}

void CommonAlertPopUp::SetUI(std::string_view body, std::string_view title)
{
    labelBody->SetText(body);
    if (labelTitle)
        labelTitle->SetText(title);
    if (titlePlate)
        titlePlate->SetActive(!title.empty());
}

void CommonAlertPopUp::OnCreate()
{
    // The base wires closeButton; anotherButton is unknown to it and gets its Hide here.
    Base::OnCreate();
    if (anotherButton)
        anotherButton->onClick.Add(Bind(&CommonAlertPopUp::Hide));
}

void CommonAlertPopUp::ShowButtons(bool both)
{
    if (anotherButton)
        anotherButton->SetActive(both);
    // Laid out after the switch, so that the grid places the buttons as they are now shown.
    if (buttonGrid)
        buttonGrid->Reposition();
}
