/*
 * Shows the download size or the network error, and passes the two buttons' clicks to the actions
 * last given to SetInfo.
 */
#include "foundation/updater/UpdatePopUpView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/text/Texts.h"

DEFINE_COMPONENT(UpdatePopUpView, confirmBtn, closeBtn, UpdateSize)

void UpdatePopUpView::SetInfo(float size, Action<> onConfirm, Action<> onClose)
{
    // From bytes to mebibytes: 52428800 gives 50.
    UpdateSize->SetText(TextOf("COM_UPDATE", size / 1024 / 1024));
    actionConfirm = std::move(onConfirm);
    actionClose = std::move(onClose);
}

void UpdatePopUpView::SetRetry()
{
    UpdateSize->SetText(TextOf("ERROR_NETWORK_CONNECT_DES"));
}

void UpdatePopUpView::OnCreate()
{
    confirmBtn->onClick.Add(Bind([this] {
        // The action runs before the panel is hidden, so a panel that the action itself shows
        // would be hidden again by the next line.
        actionConfirm();
        SetActive(false);
    }));
    closeBtn->onClick.Add(Bind([this] { actionClose(); }));
}
