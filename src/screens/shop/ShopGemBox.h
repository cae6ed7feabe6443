#pragma once

// One product on the shop's shelf, and its purchase from the first tap to the last popup. The shop fills its grid with
// these; artifact boxes have a wider template with more on it.

#include "engine/scene/Component.h"
#include "gamestate/shop/ShopController.h"

class Button;
class Label;
class Sprite;
class TextureWidget;

class ShopGemBox : public Component {
    COMPONENT(ShopGemBox, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Shop/UISpriteShopBox";
    static constexpr std::string_view ArtifactPath = "Prefab/ScenePrefab/Shop/UISpriteShopArtifacBox";

    // `onGem` turns the shop to its crystals, and `onNewSprite` runs when a store purchase has gone to the mailbox.
    void SetUI(const ShopGemUIData& data, Action<> onGem, Action<> onNewSprite);
    void OnButtonPurchase();

    void OnCreate() override;

private:
    void SetGemUI(corv::IAPProduct shown);
    // An artifact box's price, or the tickets that open it for nothing.
    void RefreshArtifactUI();
    // How many tickets the player holds that open this box.
    int UsableTickets() const;
    // Tells the player when it is not.
    bool CheckPriceIsHeld();

    void OnPurchaseArtifact();
    // Starts the box's opening, which the server charges to a ticket if there is one.
    void OpenArtifactTicket();
    // Shows the next artifact won; closing that popup comes back here.
    void ArtifactPackPopUp();

    void OnPurchaseItem();
    void PurchaseCompletePopUp();

    void onIAPPurchaseCB(const corv::ResultAPI& result, const corv::IAPProduct& product,
                         const std::string& transactionId);
    void onIAPRestoreCB(const corv::ResultAPI& result, const std::vector<corv::IAPProduct>& products,
                        const std::vector<std::string>& transactionIds);

    Ref<Label> labelTitle;
    Ref<Sprite> spriteIcon;
    Ref<Button> btnPurchase;
    Ref<Label> labelAmount;
    // A price in the game's currencies, and its number.
    Ref<Object> gemPriceObj;
    Ref<Label> gemPriceLabel;
    // A store product's price and picture.
    Ref<Label> labelPrice;
    Ref<TextureWidget> textureIcon;
    // Only the artifact boxes' template has these.
    OptionalRef<Label> ticketLabel;
    OptionalRef<Label> freeScriptLabel;
    OptionalRef<Label> boundScriptLabel;
    OptionalRef<Sprite> gemSprite;
    OptionalRef<Sprite> goldSprite;

    ShopController shopController;
    ShopGemUIData uiData;
    corv::IAPProduct product;
    std::string imageUrl;
    // The results of the present purchase that have been shown.
    int artifactPackCount = 0;
    Action<> OnGemTap;
    Action<> OnNewSprite;
};
