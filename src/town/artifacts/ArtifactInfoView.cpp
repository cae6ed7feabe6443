/*
 * Hands each slot view its slot's data together with the two redraw actions.
 */
#include "town/artifacts/ArtifactInfoView.h"

#include "engine/scene/DefineComponent.h"
#include "town/artifacts/ArtifactSlotView.h"

DEFINE_COMPONENT(ArtifactInfoView, artifactSlotList)

void ArtifactInfoView::SetInfo(Action<> bgChange, Action<> itemChange)
{
    OnSlotSpriteBg = std::move(bgChange);
    OnSlotSpriteItem = std::move(itemChange);
    ShowSlots();
}

void ArtifactInfoView::OnEnable()
{
    Base::OnEnable();
    // Drops the actions of an earlier opening, so the opener has to call SetInfo after the panel
    // is enabled.
    SetInfo({}, {});
}

void ArtifactInfoView::ShowSlots()
{
    const ArtifactController artifacts;
    for (int n = 0; n < artifacts.SlotCount(); ++n)
        artifactSlotList.at(n)->SetInfo(artifacts.GetSlotData(n), OnSlotSpriteBg, OnSlotSpriteItem);
}
