#pragma once

// The alert with one button or two, drawn over every other popup. Body and title are display texts, and the buttons'
// words are text keys. Alerts.h has shorter ways to the usual ones.

#include "foundation/popups/MonoPopupBehaviour.h"

class Grid;
class Label;

class CommonAlertPopUp : public MonoPopupBehaviour {
    COMPONENT(CommonAlertPopUp, MonoPopupBehaviour)

public:
    // `onClose` runs however the alert is closed. Null when there is no such template.
    static CommonAlertPopUp* Create(std::string_view res, std::string_view body, std::string_view title,
                                    Action<> onClose, std::string_view textKeyClose);
    // The left button only closes the alert; the right one closes it and then runs `onButton`.
    static CommonAlertPopUp* Create(std::string_view res, std::string_view body, std::string_view title,
                                    Action<> onClose, Action<> onButton, std::string_view textKeyLeft,
                                    std::string_view textKeyRight);

    void SetUI(std::string_view body, std::string_view title);

    void OnCreate() override;

private:
    void ShowButtons(bool both);

    OptionalRef<Label> labelTitle;
    Ref<Label> labelBody;
    OptionalRef<Button> anotherButton;
    OptionalRef<Grid> buttonGrid;
    // What the title is written on, which an alert without one does not show.
    OptionalRef<Object> titlePlate;
};
