#pragma once

// Shows an artifact box with its price and asks whether to open it. The shop opens this popup and does the buying.

#include "foundation/popups/ConfirmPopup.h"

class Label;
class Sprite;
struct ShopGemUIData;

class ArtifactOpenPopUp : public ConfirmPopup {
    COMPONENT(ArtifactOpenPopUp, ConfirmPopup)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Shop/UIArtifactOpenPopUp";

    // `popUp` runs when the player agrees.
    void SetInfo(const ShopGemUIData& uiData, Action<> popUp);

    void OnCreate() override;
    // Its button: does what the opener gave, then closes.
    void OnArtifactOpen();

private:
    Ref<Label> priceLabel;
    Ref<Label> scriptLabel;
    Ref<Label> titleLabel;
    Ref<Label> amountLabel;
    Ref<Sprite> itemSprite;
    Ref<Button> artifactOpenButton;
    Ref<Sprite> goldSprite;
    Ref<Sprite> gemSprite;
};
