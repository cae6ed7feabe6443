/*
 * Shows a package first from the product already held, then from the store. On a phone OnStart
 * begins a chain: shop info, then restore, then either the delivery of purchases already paid for
 * or the listed product with price and picture. The loading indicator stays on from the first
 * request until the restore answers or an alert opens. gamePid names the product that the buy
 * button and OnPurchaseSuccess act on, so it must be set before either runs. Elsewhere than on a
 * phone only the held product is described.
 */
#include "screens/shop/PackagePopupView.h"

#include "corv/Logger.h"
#include "engine/core/Strings.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/shop/ShopController.h"
#include "screens/shop/PlatformStore.h"
#include "serverlink/Connectivity.h"
#include "serverlink/queue/NetTaskManager.h"

DEFINE_COMPONENT(PackagePopupView, buttonBuy, labelBuy, texture, refundGuide, refundButton, labelName, labelContents,
                 imageUrl, gamePid, type)

void PackagePopupView::OnCreate()
{
    Base::OnCreate();
    buttonBuy->onClick.Set(Bind(&PackagePopupView::OnButtonBuy));
    refundButton->onClick.Set(Bind(&PackagePopupView::OnRefund));
}

void PackagePopupView::OnStart()
{
    // Price and picture stay blank until the store has answered; only the name and contents can
    // come from the held product.
    ShowNothing();
    refundGuide->SetActive(PlayerOption::IsKorean());

    const std::optional<corv::IAPProduct> held = ShopController().GetSpotShop(type);
    Describe(held.value_or(corv::IAPProduct()));
    // The type is read here, which is why Set must come before the first frame. Any type but these
    // two sends no request.
    if (IsPhone() && (type == Starter || type == Senior)) {
        NetTaskManager::ShowLoadingIndicator(true);
        corv::IAP::getShopInfo(type == Starter ? "spot1" : "spot2", Bind(&PackagePopupView::onIAPShopInfoCB));
    }
}

void PackagePopupView::OnDisable()
{
    ShowNothing();
}

void PackagePopupView::ShowNothing()
{
    labelBuy->SetText("");
    texture->SetEnabled(false);
    texture->SetTexture(nullptr);
}

void PackagePopupView::onIAPShopInfoCB(const corv::ResultAPI& result, const corv::IAPShop& shop, int balance)
{
    corv::Logger::logCallback("PackagePopupView.onIAPShopInfoCB", result);
    corv::Logger::log("iapShop = " + (shop.locationCode.empty() ? "null\n" : shop.toString()));
    corv::Logger::log(Format("balance = {0}\n", balance));
    // A pending restore counts as a listing too, because the restore is the next step anyway.
    if (!PlatformStore::HasListed(result)) {
        OpenAlertPopup();
        return;
    }
    // Kept in a member because the restore's callback does not receive the shop, yet
    // ShowListedPackage needs it.
    _iapShop = shop;
    corv::IAP::restore(Bind(&PackagePopupView::onIAPRestoreCB));
}

void PackagePopupView::onIAPRestoreCB(const corv::ResultAPI& result, const std::vector<corv::IAPProduct>& products,
                                      const std::vector<std::string>& /*transactionIds*/)
{
    NetTaskManager::ShowLoadingIndicator(false);
    corv::Logger::logCallback("PackagePopupView.onIAPRestoreCB", result);
    switch (result.errorCode) {
    case CorvResult::SUCCESS:
        // OnPurchaseSuccess works on gamePid, so each restored product is put there in turn. The
        // mailbox notice follows once for all of them.
        for (const corv::IAPProduct& product : products) {
            gamePid = product.gamePid;
            OnPurchaseSuccess();
        }
        ShowPostGuideAndHide();
        break;
    // Nothing is left to restore, which is the usual way to the offer.
    case CorvResult::RESTORE_NOT_OWNED: ShowListedPackage(); break;
    default: OpenAlertPopup();
    }
}

void PackagePopupView::ShowListedPackage()
{
    // The package is told by the store's location code, not by the type that was set. An unknown
    // location leaves the popup as it was.
    const int listedType = ShopManager::PackageAt(_iapShop.locationCode);
    if (listedType == 0)
        return;
    // The store lists nothing for a package that has been bought since the login.
    if (_iapShop.productList.empty()) {
        PlatformStore::ForgetPackage(gamePid);
        OpenAlertPopup();
        return;
    }
    SetUI(_iapShop.productList.front());
    ShopManager::Instance().SetShopInfo(listedType, _iapShop.productList.front());
}

void PackagePopupView::Describe(const corv::IAPProduct& product)
{
    gamePid = product.gamePid;
    labelName->SetText(product.title);
    // Puts each item on its own line: "5 keys, 1,000 gold" becomes two lines, and the comma in
    // 1,000 stays because no space follows it.
    labelContents->SetText(ReplaceAll(product.description, ", ", "\n"));
}

void PackagePopupView::SetUI(const corv::IAPProduct& product)
{
    labelBuy->SetText(product.displayPrice);
    Describe(product);
    imageUrl = PlatformStore::PicturePath(product.productImageUrl);
    StartRoutine(LoadProfileImage());
}

Routine PackagePopupView::LoadProfileImage()
{
    NetTaskManager::ShowLoadingIndicator(true);
    Routine load = MVResource::LoadCorvProfileImage(PlatformStore::PictureAddress(imageUrl), texture);
    co_await std::move(load);
    // The widget is switched on only after the load has ended, so no empty frame shows meanwhile.
    texture->SetEnabled(true);
    NetTaskManager::ShowLoadingIndicator(false);
}

void PackagePopupView::OnButtonBuy()
{
    if (IsPhone()) {
        NetTaskManager::ShowLoadingIndicator(true);
        corv::IAP::purchase(gamePid, Bind(&PackagePopupView::onIAPPurchaseCB));
    } else {
        // Without the phone's store nothing is bought: the package is dropped from the offers and
        // the popup closes.
        PlatformStore::ForgetPackage(gamePid);
        Hide();
    }
}

void PackagePopupView::onIAPPurchaseCB(const corv::ResultAPI& result, const corv::IAPProduct& /*product*/,
                                       const std::string& /*transactionId*/)
{
    NetTaskManager::ShowLoadingIndicator(false);
    corv::Logger::logCallback("PackagePopupView.onIAPPurchaseCB", result);
    if (result.isSuccess()) {
        OnPurchaseSuccess();
        // The same ending as after a restore: the player is sent to the mailbox and the offer
        // closes.
        ShowPostGuideAndHide();
    } else if (result.errorCode != CorvResult::CANCELED) {
        ShowAlert(AlertPath::BasicPopUp, "ERROR_TEMPORARY");
    }
}

void PackagePopupView::OnPurchaseSuccess()
{
    PlatformStore::ForgetPackage(gamePid);
}

void PackagePopupView::ShowPostGuideAndHide()
{
    PlatformStore::AnnounceDelivery(OnNewSprite);
    Hide();
}

void PackagePopupView::OpenAlertPopup()
{
    // A failed shop info request arrives with the indicator still on, so it is turned off here.
    NetTaskManager::ShowLoadingIndicator(false);
    ShowAlert(AlertPath::CommonAlert, "ERROR_NOT_QUALIFIED_DES", "ERROR_NOT_QUALIFIED_HEADER",
              Bind(&PackagePopupView::Hide));
}

void PackagePopupView::OnRefund()
{
    PlatformStore::ShowRefundPage();
}
