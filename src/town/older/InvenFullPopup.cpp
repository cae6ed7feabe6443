/*
 * The button runs the opener's action, opens the bag and hides the popup last, because OnDisable
 * drops the action.
 */
#include "town/older/InvenFullPopup.h"

#include "engine/scene/DefineComponent.h"
#include "town/inventory/InventoryView.h"

DEFINE_COMPONENT(InvenFullPopup, invenManagerButton)

void InvenFullPopup::OnCreate()
{
    Base::OnCreate();
    invenManagerButton->onClick.Add(Bind(&InvenFullPopup::InvenManage));
}

void InvenFullPopup::InvenManage()
{
    OnHideForge();
    Create(InventoryView::Path);
    Hide();
}
