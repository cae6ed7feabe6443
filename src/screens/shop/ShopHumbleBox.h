#pragma once

// The free artifact box, which leads the shop's artifact tab: ready to open, or counting down to the next one.

#include "engine/scene/Component.h"
#include "gamestate/shop/ShopController.h"

class Button;
class Label;
class Sprite;

class ShopHumbleBox : public Component {
    COMPONENT(ShopHumbleBox, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Shop/UISpriteShopHumbleBox";

    // `destTime` is when the box is due on the real-time clock, or 0 when it is ready.
    void SetUI(const ShopGemUIData& uiData, int destTime);
    void TimeSetting(int destTime);
    void OnPurchase();

    void OnCreate() override;

private:
    Routine CountDown(int destTime);
    void ShowReady(bool isReady);
    void ArtifactPopUp(int destTime);

    Ref<Label> labelTitle;
    Ref<Label> labelAmount;
    Ref<Sprite> spriteImage;
    // Says that the box is ready, or how long it will be.
    Ref<Label> labelScript;
    Ref<Label> labelBoundScript;
    Ref<Object> btnWait;
    Ref<Button> btnPurchase;

    ShopController shopController;
};
