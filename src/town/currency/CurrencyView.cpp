/*
 * Keeps the currency labels and the two refill countdowns up to date. Inventory changes arrive in
 * OnChange and those from CharController in two handlers of their own; each rewrites the amounts
 * from the controllers and then tells the scene's battery what to do with the countdown concerned.
 * The battery reports seconds back to the time labels. OnCreate fetches the battery, so it must
 * run before any handler.
 */
#include "town/currency/CurrencyView.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/Texts.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "screens/shop/ShopView.h"
#include "town/currency/EnergyBattery.h"
#include "town/hub/TownMainView.h"

namespace {

int MaxTicket()
{
    return ConfigManager::Instance().Option()->maxTicket;
}

void OpenShop(ShopView::TAB tab)
{
    PlayButtonSound();
    ShopView::Open(tab);
}

} // namespace

DEFINE_COMPONENT(CurrencyView, goldLabel, starLabel, energyLabel, energyTimeLabel, tombticketLabel, tombticketTimeLabel,
                 gemLabel, goldPlusBtn, energyPlusBtn, gemPlusBtn, energyObj, ticketObj)

void CurrencyView::OnCreate()
{
    CharController().SetOnChange(Bind(&CurrencyView::OnPotionChage));
    CharController().SetOnChange(Bind(&CurrencyView::OnTicketChage));

    energyBattery = &EnergyBattery::OfScene();
    energyBattery->SetAction(Bind([this](int seconds) { energyTimeLabel->SetText(MinutesText(seconds)); }));
    energyBattery->SetTicketAction(Bind([this](int seconds) { tombticketTimeLabel->SetText(MinutesText(seconds)); }));
    ShowAmounts();

    goldPlusBtn->onClick.Set([] { OpenShop(ShopView::TAB::GOLD); });
    energyPlusBtn->onClick.Set([] { OpenShop(ShopView::TAB::POTION); });
    gemPlusBtn->onClick.Set([] { OpenShop(ShopView::TAB::GEM); });
    // The time scale is global, so a pause or slow motion left by an earlier scene would otherwise
    // go on here.
    Time::SetScale(1);
}

void CurrencyView::OnStart()
{
    InventoryController().SetOnChange(Bind(&CurrencyView::OnChange));
    // The battery may have started first, and caught up unheard.
    ShowAmounts();
}

void CurrencyView::ShowAmounts()
{
    const InventoryController ic;
    goldLabel->SetText(ToText(ic.Gold().Count()));
    starLabel->SetText(ToText(ic.Star().Count()));
    // Potion() of CharController is the limit and not the stock: 3 potions held with a limit of 5
    // read as 3/5.
    energyLabel->SetText(Format("{0}/{1}", ic.Energy().Count(), CharController().Potion()));
    tombticketLabel->SetText(Format("{0}/{1}", ic.Ticket().Count(), MaxTicket()));
    gemLabel->SetText(ToText(ic.Gem().Count()));
}

void CurrencyView::OnChange(int idNum, int count)
{
    ShowAmounts();
    switch (idNum) {
    case TypeCurrency::Potion:
        // Refilling goes on only below the limit. With a limit of 5, a count of 4 starts the
        // countdown, while 5 or 7 reports a full storage.
        if (count < CharController().Potion())
            energyBattery->SetEnergyRoutine();
        else
            energyBattery->PotionMax();
        break;
    case TypeCurrency::ThombTicket:
        // The same rule for tickets, but their limit comes from the configuration and not from
        // CharController.
        if (count < MaxTicket())
            energyBattery->SetTicketRoutine();
        else
            energyBattery->TicketMax();
        break;
    case TypeCurrency::ArtifactTicket:
        // The bar can also stand on a screen without the hub; Find then gives null and there is no
        // mark to update.
        if (TownMainView* hub = TownMainView::Find())
            hub->ArtifactNewSprite(count);
        break;
    default: break;
    }
}

void CurrencyView::OnPotionChage()
{
    ShowAmounts();
    // A higher limit can make room in a storage that was full, so the countdown is asked for
    // without waiting for the count to change.
    energyBattery->SetEnergyRoutine();
}

void CurrencyView::OnTicketChage()
{
    ShowAmounts();
    energyBattery->SetTicketRoutine();
}
