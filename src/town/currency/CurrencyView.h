#pragma once

// The currency bar: gold, hearts, potions, tomb tickets and crystals, the countdowns of the two that refill, and the
// plus buttons that lead to the shop. Any town screen may carry one (kit/CurrencyBar); they share the scene's battery.

#include "engine/scene/Component.h"

class Button;
class EnergyBattery;
class Label;

class CurrencyView : public Component {
    COMPONENT(CurrencyView, Component)

public:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowAmounts();
    void OnChange(int idNum, int count);
    // The potion storage has grown.
    void OnPotionChage();
    void OnTicketChage();

    Ref<Label> goldLabel;
    Ref<Label> starLabel;
    Ref<Label> energyLabel;
    Ref<Label> energyTimeLabel;
    Ref<Label> tombticketLabel;
    Ref<Label> tombticketTimeLabel;
    Ref<Label> gemLabel;
    Ref<Button> goldPlusBtn;
    Ref<Button> energyPlusBtn;
    Ref<Button> gemPlusBtn;
    Ref<Object> energyObj;
    Ref<Object> ticketObj;

    Ref<EnergyBattery> energyBattery;
};
