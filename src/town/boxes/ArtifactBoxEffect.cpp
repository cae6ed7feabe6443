/*
 * Delays a box purchase behind an animation. SetInfo stores the box and the callback, paints the
 * parts and starts OpenAfter; the end of that wait or a tap on the background leads to OpenBox,
 * which hides the view and sends the purchase.
 */
#include "town/boxes/ArtifactBoxEffect.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/config/UtilManager.h"
#include "foundation/sound/SoundManager.h"
#include "gamestate/shop/ShopController.h"

namespace {
constexpr int DepthOverScreens = 1000;
}

DEFINE_COMPONENT(ArtifactBoxEffect, particle, backgroundButton, paint, paintColors, isOpen)

void ArtifactBoxEffect::OnCreate()
{
    Base::OnCreate();
    backgroundButton->onClick.Add(Bind(&ArtifactBoxEffect::OpenBox));
}

void ArtifactBoxEffect::SetInfo(const ShopGemUIData& box, Action<> popUp)
{
    Get<Panel>()->SetDepth(DepthOverScreens);
    uiData = box;
    isOpen = false;
    artifactPopup = std::move(popUp);
    for (const Ref<Sprite>& part : paint)
        part->SetColor(paintColors.at(static_cast<std::size_t>(box.ArtifactType)));
    StartRoutine(OpenAfter(UtilManager::GetCurrentTime() + static_cast<int>(particle->duration)));
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_BoxOpen");
}

Routine ArtifactBoxEffect::OpenAfter(int deadline)
{
    // The deadline itself still counts as waiting: started at 100 with a duration of 3, the box
    // opens on the first check that reads 104 or more.
    while (UtilManager::GetCurrentTime() <= deadline)
        co_await RealSeconds(1);
    OpenBox();
}

void ArtifactBoxEffect::OpenBox()
{
    // The exchange returns the old flag, so whichever of tap and timer comes second finds true and
    // cannot buy again.
    if (std::exchange(isOpen, true))
        return;
    Hide();
    ShopController().PurchaseArtifact(uiData, artifactPopup);
}
