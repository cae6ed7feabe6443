#pragma once

#include "foundation/popups/MonoPopupBehaviour.h"
#include "serverlink/packets/NetErrorCode.h"

#include <string_view>

class Button;
class Label;

// The alert for a command that failed. Its one button restarts the game at the title, unless `SetOnButton` gives it
// something else to do, and nothing but that button closes it.
class NetworkAlertPopUp : public MonoPopupBehaviour {
    COMPONENT(NetworkAlertPopUp, MonoPopupBehaviour)
public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Common/UINetworkAlertPopup";

    // These give null if the template is missing. The first takes its texts from the code, and never shows the server's
    // message; the second is given display texts.
    static NetworkAlertPopUp* Create(std::string_view res, std::string_view message, NetErrorCode code,
                                     Action<> onClose = {});
    static NetworkAlertPopUp* Create(std::string_view res, std::string_view body, std::string_view title,
                                     Action<> onClose = {});
    static NetworkAlertPopUp* CreateByKeys(std::string_view bodyKey, std::string_view titleKey);

    void SetUI(std::string_view body, std::string_view title);
    // The button runs `action` and closes the alert.
    void SetOnButton(Action<> action);
    // Saves the options, stops the music and returns to the title; the alert goes with the scene.
    void Reset();

    bool OnBackPressed() override { return true; }

private:
    OptionalRef<Label> labelTitle;
    Ref<Label> labelBody;
    Ref<Button> resetButton;
};
