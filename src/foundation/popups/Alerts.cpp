/*
 * Looks up body and title as texts and passes them to CommonAlertPopUp::Create with the usual
 * button keys.
 */
#include "foundation/popups/Alerts.h"

CommonAlertPopUp* ShowAlert(std::string_view path, std::string_view body, std::string_view title, Action<> onClose)
{
    return CommonAlertPopUp::Create(path, TextOf(body), TextOf(title), std::move(onClose), "COM_OK");
}

CommonAlertPopUp* ShowConfirm(std::string_view path, std::string_view body, std::string_view title, Action<> onOk)
{
    // The empty action is onClose, so Cancel closes without running anything.
    return CommonAlertPopUp::Create(path, TextOf(body), TextOf(title), {}, std::move(onOk), "COM_CANCEL", "COM_OK");
}
