/*
 * Runs the shop's tabs and fills its shelf. Most tabs are filled at once from the shop controller,
 * while the crystals tab leaves that to a routine that waits for the store's answer. On a phone
 * OnStart sends the query, onIAPShopInfoCB stores the list and asks for a restore, and
 * onIAPRestoreCB ends the chain. The flag isShopInfo ties the two sides together.
 */
#include "screens/shop/ShopView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/shop/ShopController.h"
#include "screens/shop/PlatformStore.h"
#include "screens/shop/ShopGemBox.h"
#include "screens/shop/ShopHumbleBox.h"
#include "serverlink/Connectivity.h"
#include "serverlink/queue/NetTaskManager.h"

namespace {

// The listing runs under a name so that TurnTo can stop it without touching other routines.
constexpr std::string_view ListingRoutine = "ListStoreProducts";

bool AreArtifactsOpen()
{
    return ArtifactController().IsSlotOpen(0);
}

void ShowStoreFailure()
{
    ShowAlert(AlertPath::BasicPopUp, "ERROR_NOT_QUALIFIED_DES", "ERROR_NOT_QUALIFIED_HEADER");
}

} // namespace

DEFINE_COMPONENT(ShopView, artifactButton, goldButton, gemButton, potionButton, artifactButtonOn, goldButtonOn,
                 gemButtonOn, potionButtonOn, RefundButton, gridGem, scrollView, reFundGuide, emptyNotice,
                 artifactCellWidth, cellWidth, isShopInfo)

ShopView* ShopView::Open(TAB tab)
{
    auto* shop = World::FindComponent<ShopView>();
    if (shop) {
        // A shop that is already open only changes its tab and does not query the store again.
        shop->ShowTab(tab);
        return shop;
    }
    shop = Create<ShopView>(Path);
    // A new shop just notes the tab here; OnStart turns to it once the store query is under way.
    if (shop)
        shop->StartWith = tab;
    return shop;
}

void ShopView::OnCreate()
{
    Base::OnCreate();
    artifactButton->onClick.Set(Bind(&ShopView::OnArtifact));
    goldButton->onClick.Set(Bind(&ShopView::OnGold));
    gemButton->onClick.Set(Bind(&ShopView::OnGem));
    potionButton->onClick.Set(Bind(&ShopView::OnPotion));
    RefundButton->onClick.Set(Bind(&ShopView::OnRefund));
}

void ShopView::OnStart()
{
    if (IsPhone()) {
        // Cleared before ShowTab below, or a shop opened on crystals would list the products of an
        // earlier opening without waiting. Off a phone the flag stays true, so the crystals tab
        // never waits.
        isShopInfo = false;
        NetTaskManager::ShowLoadingIndicator(true);
        corv::IAP::getShopInfo("main", Bind(&ShopView::onIAPShopInfoCB));
    }
    // With the artifacts closed, OnArtifact would only show its notice and leave the shelf
    // unfilled, so the shop starts on gold instead.
    ShowTab(StartWith == TAB::ARTIFACT && !AreArtifactsOpen() ? TAB::GOLD : StartWith);
}

void ShopView::ShowTab(TAB tab)
{
    switch (tab) {
    case TAB::ARTIFACT: OnArtifact(); break;
    case TAB::GOLD: OnGold(); break;
    case TAB::GEM: OnGem(); break;
    case TAB::POTION: OnPotion(); break;
    }
}

void ShopView::OnArtifact()
{
    if (AreArtifactsOpen())
        TurnTo(ShopType::ARTIFACT);
    else
        ShowAlert(AlertPath::CommonAlert,
                  TextOf("SHOP_ARTIFACT_SLOT1", ShopController().GetArtifactOpenStage().value_or("")));
}

void ShopView::OnGold()
{
    TurnTo(ShopType::GOLD);
}

void ShopView::OnGem()
{
    // The order matters: TurnTo stops the listing routine, so a listing started before it would
    // end at once.
    TurnTo(ShopType::GEM);
    StartRoutine(ListingRoutine, ListStoreProducts());
}

void ShopView::OnPotion()
{
    TurnTo(ShopType::POTION);
}

void ShopView::OnRefund()
{
    PlatformStore::ShowRefundPage();
}

void ShopView::TurnTo(ShopType shopType)
{
    // A listing still waiting for the store would otherwise wake on another tab and replace that
    // tab's shelf with crystals.
    StopRoutine(ListingRoutine);
    reFundGuide->SetActive(false);
    emptyNotice->SetActive(false);
    gridGem->cell.x = shopType == ShopType::ARTIFACT ? artifactCellWidth : cellWidth;
    SetButtonUI(shopType);
    // Crystals begin with an empty shelf, which clears the previous tab's boxes until
    // ListStoreProducts fills it.
    SetUI(shopType == ShopType::GEM ? std::vector<ShopGemUIData>() : ShopController().GetShopSlotData(shopType));
}

Routine ShopView::ListStoreProducts()
{
    if (!isShopInfo) {
        NetTaskManager::ShowLoadingIndicator(true);
        // The flag is set by a failed answer too, so the wait ends either way. After a failure the
        // list is empty and emptyNotice takes the shelf's place.
        co_await Until([this] { return isShopInfo; });
        NetTaskManager::ShowLoadingIndicator(false);
    }
    SetUI(std::vector<ShopGemUIData>(productList->begin(), productList->end()));
    emptyNotice->SetActive(productList->empty());
    reFundGuide->SetActive(PlayerOption::IsKorean());
}

void ShopView::SetButtonUI(ShopType shopType)
{
    const auto show = [shopType](ShopType tab, Button& button, Object& selectedLook) {
        button.SetActive(tab != shopType);
        selectedLook.SetActive(tab == shopType);
    };
    show(ShopType::ARTIFACT, *artifactButton, *artifactButtonOn);
    show(ShopType::GOLD, *goldButton, *goldButtonOn);
    show(ShopType::GEM, *gemButton, *gemButtonOn);
    show(ShopType::POTION, *potionButton, *potionButtonOn);
}

void ShopView::SetUI(std::span<const ShopGemUIData> products)
{
    Object& shelf = gridGem->GetObject();
    MVResource::DestroyChildren(shelf);
    // The free box is not among the products but is added ahead of them. The first product tells
    // which tab this is, so an empty artifact list brings no free box either.
    if (!products.empty() && products.front().Category == ShopType::ARTIFACT)
        if (auto* freeBox = MVResource::Instantiate<ShopHumbleBox>(&shelf, ShopHumbleBox::Path))
            freeBox->SetUI({ShopType::ARTIFACT, ArtifactBoxType::HUMBLE}, CharController().NextHumbleBoxRemainSec());
    for (const ShopGemUIData& product : products) {
        const bool isArtifact = product.Category == ShopType::ARTIFACT;
        if (auto* box =
                MVResource::Instantiate<ShopGemBox>(&shelf, isArtifact ? ShopGemBox::ArtifactPath : ShopGemBox::Path))
            box->SetUI(product, Bind(&ShopView::OnGem), OnNewSprite);
    }
    gridGem->Reposition();
    scrollView->ResetPosition();
}

void ShopView::onIAPShopInfoCB(const corv::ResultAPI& result, const corv::IAPShop& shop, int /*balance*/)
{
    // Set before the result is looked at, because ListStoreProducts would wait without end if a
    // failure left it false.
    isShopInfo = true;
    if (PlatformStore::HasListed(result)) {
        *productList = shop.productList;
        // The indicator raised in OnStart is left up here and comes down in onIAPRestoreCB.
        corv::IAP::restore(Bind(&ShopView::onIAPRestoreCB));
    } else {
        // The list outlives the shop, so after a failure the products of an earlier opening have
        // to be removed.
        productList->clear();
        NetTaskManager::ShowLoadingIndicator(false);
        ShowStoreFailure();
    }
}

void ShopView::onIAPRestoreCB(const corv::ResultAPI& result, const std::vector<corv::IAPProduct>& products,
                              const std::vector<std::string>& /*transactionIds*/)
{
    NetTaskManager::ShowLoadingIndicator(false);
    if (result.isSuccess()) {
        // A restored package has already been paid for, so it is taken off offer before its
        // delivery is announced.
        for (const corv::IAPProduct& product : products)
            PlatformStore::ForgetPackage(product.gamePid);
        PlatformStore::AnnounceDelivery(OnNewSprite);
    } else if (result.errorCode != CorvResult::RESTORE_NOT_OWNED) {
        ShowStoreFailure();
    }
}
