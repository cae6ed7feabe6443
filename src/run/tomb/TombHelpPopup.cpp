/*
 * Closes itself and opens the map on a press of the enter button, which is wired only where the
 * prefab has one.
 */
#include "run/tomb/TombHelpPopup.h"

#include "engine/scene/DefineComponent.h"
#include "run/tomb/TombMapview.h"

DEFINE_COMPONENT(TombHelpPopup, enterBtn)

void TombHelpPopup::OnBtnEnter()
{
    Hide();
    Create(TombMapview::Path);
}

void TombHelpPopup::OnCreate()
{
    Base::OnCreate();
    if (enterBtn)
        enterBtn->onClick.Set(Bind(&TombHelpPopup::OnBtnEnter));
}
