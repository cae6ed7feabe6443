#pragma once

// Offers one of the two packages that the platform's store sells once. The hub's package buttons open it, and so do two
// quests of the main line.

#include "corv/IAP.h"
#include "foundation/popups/MonoPopupBehaviour.h"

class Label;
class TextureWidget;

class PackagePopupView : public MonoPopupBehaviour {
    COMPONENT(PackagePopupView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Common/UIPackagePopUp";

    // The same numbers as the ShopManager's.
    enum PackageType { Starter = 1, Default = Starter, Senior };

    // Runs when a purchase has gone to the mailbox.
    Action<> OnNewSprite;

    // Before the popup's first frame.
    void Set(int packageType) { type = packageType; }
    void OnButtonBuy();
    void OnRefund();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

protected:
    int Lift() const override { return OverAlerts; }

private:
    void ShowNothing();
    void ShowListedPackage();
    // Makes it the package on offer, as yet without a price or a picture.
    void Describe(const corv::IAPProduct& product);
    void SetUI(const corv::IAPProduct& product);
    Routine LoadProfileImage();

    void OnPurchaseSuccess();
    void ShowPostGuideAndHide();
    // Says that the store cannot be used; closing the alert closes the offer.
    void OpenAlertPopup();

    void onIAPShopInfoCB(const corv::ResultAPI& result, const corv::IAPShop& shop, int balance);
    void onIAPRestoreCB(const corv::ResultAPI& result, const std::vector<corv::IAPProduct>& products,
                        const std::vector<std::string>& transactionIds);
    void onIAPPurchaseCB(const corv::ResultAPI& result, const corv::IAPProduct& product,
                         const std::string& transactionId);

    Ref<Button> buttonBuy;
    Ref<Label> labelBuy;
    Ref<TextureWidget> texture;
    Ref<Object> refundGuide;
    Ref<Button> refundButton;
    Ref<Label> labelName;
    Ref<Label> labelContents;

    std::string imageUrl;
    std::string gamePid;
    corv::IAPShop _iapShop;
    int type = Default;
};
