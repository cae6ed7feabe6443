/*
 * Shows the platform's exit dialog and acts on its answer, with an alert of the game's own as the
 * fallback.
 */
#include "foundation/popups/ExitDialog.h"

#include "corv/Promotion.h"
#include "foundation/popups/Alerts.h"

void ShowExitDialog(Action<> onExit)
{
    corv::Promotion::showExit([onExit = std::move(onExit)](const corv::ResultAPI& result,
                                                           corv::PromotionEventType event,
                                                           const corv::OfferwallReward&) {
        // A success with any event but EXIT does nothing, so the player stays.
        if (!result.isSuccess())
            ShowConfirm(AlertPath::BasicPopUp, "COM_EXIT", "COM_NOTI", onExit);
        else if (event == corv::PromotionEventType::EXIT)
            onExit();
    });
}
