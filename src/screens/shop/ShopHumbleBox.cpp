/*
 * Shows the free artifact box and keeps its countdown. TimeSetting replaces the running countdown
 * whenever a due time arrives, either from SetUI or from the answer to an opening, which
 * ArtifactPopUp receives. The countdown also passes the box's readiness on to the shop manager and
 * refreshes the hub's mark.
 */
#include "screens/shop/ShopHumbleBox.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "screens/shop/ArtifactResult.h"
#include "town/hub/TownMainView.h"

DEFINE_COMPONENT(ShopHumbleBox, labelTitle, labelAmount, spriteImage, labelScript, labelBoundScript, btnWait,
                 btnPurchase)

void ShopHumbleBox::OnCreate()
{
    btnPurchase->onClick.Set(Bind(&ShopHumbleBox::OnPurchase));
}

void ShopHumbleBox::SetUI(const ShopGemUIData& uiData, int destTime)
{
    spriteImage->SetSprite(uiData.ResName);
    labelTitle->SetText(TextOf(uiData.ProductName));
    labelBoundScript->SetText(TextOf("SHOP_ARTIFACT_FREE_DES_TOP"));
    TimeSetting(destTime);
}

void ShopHumbleBox::TimeSetting(int destTime)
{
    // Without this an earlier countdown would go on beside the new one, and both would write to
    // the same label and buttons.
    StopAllRoutines();
    if (destTime == 0)
        ShowReady(true);
    else
        StartRoutine(CountDown(destTime));
}

Routine ShopHumbleBox::CountDown(int destTime)
{
    while (true) {
        // Due at 100, the box has 60 seconds left at 40 and is ready at 100.5, where the
        // difference is -0.5. The loop goes on after that and keeps the shared flag set.
        const double left = destTime - Time::Real();
        const bool isReady = left < 0;
        ShowReady(isReady);
        if (!isReady)
            labelScript->SetText(TextOf("SHOP_ARTIFACT_REMAINTIME", ClockText(left)));
        ShopManager::Instance().IsFreeTicket = isReady;
        if (TownMainView* hub = TownMainView::Find())
            hub->ArtifactNewSprite(0);
        co_await RealSeconds(1);
    }
}

void ShopHumbleBox::ShowReady(bool isReady)
{
    btnWait->SetActive(!isReady);
    btnPurchase->SetActive(isReady);
    if (isReady)
        labelScript->SetText(TextOf("SHOP_ARTIFACT_NOWON"));
}

void ShopHumbleBox::OnPurchase()
{
    // A return to the title may have cut the last box's results short.
    shopController.ClearNewArtifact();
    shopController.TryFreeGambleTask(Bind(&ShopHumbleBox::ArtifactPopUp));
}

void ShopHumbleBox::ArtifactPopUp(int destTime)
{
    // The result is shown before the list is cleared. An empty list brings no popup, but the new
    // countdown starts all the same.
    if (const auto& won = shopController.GetNewArtifact(); !won.empty())
        ShowArtifactResult(won.front());
    shopController.ClearNewArtifact();
    TimeSetting(destTime);
}
