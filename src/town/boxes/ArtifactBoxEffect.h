#pragma once

// The box that rattles and glows over the whole screen before it gives up its artifacts. The purchase is sent when the
// player taps it or the show is over; the back key leaves before anything is spent. The shop opens it.

#include "engine/core/Math.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/shop/ShopGemUIData.h"

class ParticleSystem;
class Sprite;

class ArtifactBoxEffect : public MonoPopupBehaviour {
    COMPONENT(ArtifactBoxEffect, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Artifact/UIArtifactBox_effect";

    // `popUp` runs once the server has said what the box held.
    void SetInfo(const ShopGemUIData& box, Action<> popUp);

    void OnCreate() override;

private:
    // `deadline` is in seconds since 1970.
    Routine OpenAfter(int deadline);
    void OpenBox();

    Ref<ParticleSystem> particle;
    Ref<Button> backgroundButton;
    // The painted parts of the box, and their colour for each ArtifactBoxType.
    std::vector<Ref<Sprite>> paint;
    std::array<Color, 4> paintColors;

    ShopGemUIData uiData;
    bool isOpen = false;
    Action<> artifactPopup;
};
