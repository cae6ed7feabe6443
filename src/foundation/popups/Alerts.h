#pragma once

// The usual alerts in one call: `ShowAlert(AlertPath::BasicAlert, "COM_00005", "CHAR_LVUP_NEEDGOLD_HEADER")`. Body and
// title are text keys; a text that is no key, such as one from TextOf("KEY", argument), is shown as it stands.

#include "foundation/popups/CommonAlertPopUp.h"
#include "foundation/text/Texts.h"

namespace AlertPath {
constexpr std::string_view BasicAlert = "Prefab/ScenePrefab/Common/UIBasicAlertPopup";
constexpr std::string_view BasicPopUp = "Prefab/ScenePrefab/Common/UIBasicPopUp";
constexpr std::string_view CommonAlert = "Prefab/ScenePrefab/Common/UICommonAlertPopUp";
constexpr std::string_view CommonPopUp = "Prefab/ScenePrefab/Common/UICommonPopUp";
constexpr std::string_view NickNameAlert = "Prefab/ScenePrefab/Common/UINickName_ArletPopUp";
} // namespace AlertPath

// With an OK button.
CommonAlertPopUp* ShowAlert(std::string_view path, std::string_view body, std::string_view title = {},
                            Action<> onClose = {});

// With Cancel, and an OK that runs the action.
CommonAlertPopUp* ShowConfirm(std::string_view path, std::string_view body, std::string_view title, Action<> onOk);
