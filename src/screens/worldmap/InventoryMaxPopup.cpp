/*
 * Ties two buttons to actions supplied from outside; each button hides the popup and then runs its
 * own action.
 */
#include "screens/worldmap/InventoryMaxPopup.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(InventoryMaxPopup, buttonStart, buttonInventory)

void InventoryMaxPopup::SetActionStart(Action<> action)
{
    // An empty action leaves the one set earlier in place instead of wiping it.
    if (action)
        actionStart = std::move(action);
}

void InventoryMaxPopup::SetActionIneventory(Action<> action)
{
    if (action)
        actionInventory = std::move(action);
}

void InventoryMaxPopup::OnCreate()
{
    Base::OnCreate();
    buttonStart->onClick.Set(Bind(&InventoryMaxPopup::OnButtonStart));
    buttonInventory->onClick.Set(Bind(&InventoryMaxPopup::OnButtonIneventory));
}

void InventoryMaxPopup::OnButtonStart()
{
    Hide();
    actionStart();
}

void InventoryMaxPopup::OnButtonIneventory()
{
    Hide();
    actionInventory();
}
