/*
 * Shows one product on the shelf and carries a tap on it through payment to the last popup. The
 * category kept by SetUI picks the path: store products go to the platform SDK and return through
 * onIAPPurchaseCB, artifact boxes play an opening effect and then show their results, and the rest
 * ask in a popup before the shop controller buys them. Won artifacts wait in the shop controller,
 * and artifactPackCount says how many of them have been shown.
 */
#include "screens/shop/ShopGemBox.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/inventory/InventoryController.h"
#include "screens/shop/ArtifactResult.h"
#include "screens/shop/PlatformStore.h"
#include "screens/shop/ShopItemOpenPopUp.h"
#include "serverlink/queue/NetTaskManager.h"
#include "town/boxes/ArtifactBoxEffect.h"
#include "town/boxes/ArtifactOpenPopUp.h"

DEFINE_COMPONENT(ShopGemBox, labelTitle, spriteIcon, btnPurchase, gemPriceLabel, ticketLabel, labelPrice, gemPriceObj,
                 labelAmount, freeScriptLabel, boundScriptLabel, textureIcon, gemSprite, goldSprite, artifactPackCount,
                 imageUrl)

void ShopGemBox::OnCreate()
{
    btnPurchase->onClick.Set(Bind(&ShopGemBox::OnButtonPurchase));
}

// The data is stored before anything is drawn, because RefreshArtifactUI and UsableTickets read
// uiData and take no arguments.
void ShopGemBox::SetUI(const ShopGemUIData& data, Action<> onGem, Action<> onNewSprite)
{
    uiData = data;
    OnGemTap = std::move(onGem);
    OnNewSprite = std::move(onNewSprite);

    const bool isStoreProduct = uiData.Category == ShopType::GEM;
    labelPrice->SetActive(isStoreProduct);
    textureIcon->SetActive(isStoreProduct);
    gemPriceObj->SetActive(!isStoreProduct);
    spriteIcon->SetActive(!isStoreProduct);
    if (isStoreProduct) {
        // An entry that carries no store product is drawn from a default one instead of throwing.
        SetGemUI(uiData.IAPProduct.value_or(corv::IAPProduct()));
        return;
    }

    spriteIcon->SetSprite(uiData.ResName);
    labelTitle->SetText(TextOf(uiData.ProductName));
    gemPriceLabel->SetText(ToText(uiData.CurrencyCount));
    const bool isArtifact = uiData.Category == ShopType::ARTIFACT;
    // Thirty of an artifact read "x30", while thirty of anything else read "30".
    labelAmount->SetText((isArtifact ? "x" : "") + ToText(uiData.ItemCount));
    if (isArtifact)
        RefreshArtifactUI();
}

void ShopGemBox::SetGemUI(corv::IAPProduct shown)
{
    product = std::move(shown);
    labelTitle->SetText(product.title);
    labelPrice->SetText(product.displayPrice);
    labelAmount->SetText(product.description);
    imageUrl = PlatformStore::PicturePath(product.productImageUrl);
    // The box may have shown another product before.
    textureIcon->SetTexture(nullptr);
    StartRoutine(MVResource::LoadCorvProfileImage(PlatformStore::PictureAddress(imageUrl), textureIcon));
}

void ShopGemBox::RefreshArtifactUI()
{
    // The price and the tickets share one place: with 3 tickets the price is hidden and the label
    // ends in "x3", with none the price returns.
    const int tickets = UsableTickets();
    gemPriceObj->SetActive(tickets == 0);
    ticketLabel->SetActive(tickets > 0);
    ticketLabel->SetText(Format("{0} x{1}", TextOf("SHOP_ARTIFACT_B_NOWBOX"), tickets));

    const bool costsGold = uiData.ArtifactType == ArtifactBoxType::ARTIFACTGOLD;
    goldSprite->SetActive(costsGold);
    gemSprite->SetActive(!costsGold);

    const bool isPack = uiData.ArtifactType == ArtifactBoxType::ARTIFACTPACK;
    freeScriptLabel->SetText(TextOf(isPack ? "SHOP_ARTIFACT_SET_DES_TOP_BOT" : "SHOP_ARTIFACT_BOX_DES_TOP_BOT"));
    boundScriptLabel->SetText(TextOf(isPack ? "SHOP_ARTIFACT_SET_DES_TOP" : "SHOP_ARTIFACT_BOX_DES_TOP"));
}

int ShopGemBox::UsableTickets() const
{
    // Tickets open the ARTIFACTBOX kind alone. A pack or a gold box counts 0 here however many the
    // player holds, and so goes through the price question.
    return uiData.ArtifactType == ArtifactBoxType::ARTIFACTBOX ? InventoryController().ArtifactTicket().Count() : 0;
}

bool ShopGemBox::CheckPriceIsHeld()
{
    // NotEnoughCurrency is the one answer that stops a purchase here; any other lets it go on.
    if (shopController.IsEnoughCurrency(uiData) != MVError::NotEnoughCurrency)
        return true;
    // A shortage of gold is only announced. Otherwise the popup offers OnGemTap, which turns the
    // shop to its crystals.
    if (uiData.ArtifactType == ArtifactBoxType::ARTIFACTGOLD)
        ShowAlert(AlertPath::BasicPopUp, "CHAR_LVUP_NEEDGOLD_DES", "CHAR_LVUP_NEEDGOLD_HEADER");
    else
        ShowConfirm(AlertPath::BasicPopUp, "CHAR_LVUP_NEEDCRYSTAL_DES", "CHAR_LVUP_NEEDCRYSTAL_HEADER", OnGemTap);
    return false;
}

void ShopGemBox::OnButtonPurchase()
{
    if (uiData.Category == ShopType::GEM) {
        NetTaskManager::ShowLoadingIndicator(true);
        // The indicator raised above stays until onIAPPurchaseCB answers, and longer if that has
        // to start a restore.
        corv::IAP::purchase(product.gamePid, Bind(&ShopGemBox::onIAPPurchaseCB));
    } else if (uiData.Category != ShopType::ARTIFACT) {
        if (auto* question = MonoPopupBehaviour::Create<ShopItemOpenPopUp>(ShopItemOpenPopUp::Path))
            question->SetInfo(uiData, Bind(&ShopGemBox::OnPurchaseItem));
    } else if (UsableTickets() > 0) {
        // A ticket skips both the question and CheckPriceIsHeld, since no currency is needed.
        OpenArtifactTicket();
    } else if (auto* question = MonoPopupBehaviour::Create<ArtifactOpenPopUp>(ArtifactOpenPopUp::Path)) {
        question->SetInfo(uiData, Bind(&ShopGemBox::OnPurchaseArtifact));
    }
}

void ShopGemBox::OnPurchaseArtifact()
{
    // The price is checked after the player agrees, so the question itself also opens for someone
    // who cannot pay.
    if (CheckPriceIsHeld())
        OpenArtifactTicket();
}

void ShopGemBox::OpenArtifactTicket()
{
    // ArtifactPackPopUp uses this count as its index, so a value left from an earlier opening
    // would skip the first new results.
    artifactPackCount = 0;
    // A return to the title may have cut the last box's results short.
    shopController.ClearNewArtifact();
    if (auto* effect = MonoPopupBehaviour::Create<ArtifactBoxEffect>(ArtifactBoxEffect::Path))
        effect->SetInfo(uiData, Bind(&ShopGemBox::ArtifactPackPopUp));
}

void ShopGemBox::ArtifactPackPopUp()
{
    const std::vector<GambleResultData>& won = shopController.GetNewArtifact();
    // With an ItemCount of 3 and three results, the passes show indexes 0, 1 and 2, and the fourth
    // finds the count at 3 and clears the list. Taking the smaller of the two numbers keeps the
    // index in range when fewer results came back. With no results the first pass goes straight to
    // clearing.
    if (artifactPackCount < std::min(uiData.ItemCount, static_cast<int>(won.size())))
        ShowArtifactResult(won[artifactPackCount++], Bind(&ShopGemBox::ArtifactPackPopUp));
    else
        shopController.ClearNewArtifact();
    // Repeated on each pass because the opening may have used a ticket, which can bring the price
    // back.
    RefreshArtifactUI();
}

void ShopGemBox::OnPurchaseItem()
{
    if (CheckPriceIsHeld())
        shopController.Purchase(uiData, Bind(&ShopGemBox::PurchaseCompletePopUp));
}

void ShopGemBox::PurchaseCompletePopUp()
{
    NetTaskManager::ShowLoadingIndicator(false);
    ShowAlert(AlertPath::CommonAlert, "SHOP_PURCHASE_COMPLETE");
}

void ShopGemBox::onIAPPurchaseCB(const corv::ResultAPI& result, const corv::IAPProduct& /*product*/,
                                 const std::string& /*transactionId*/)
{
    // The indicator stays up for the restore, so that this box is still on the shelf when that answers.
    NetTaskManager::ShowLoadingIndicator(result.errorCode == CorvResult::NEED_RESTORE);
    // A cancelled purchase ends without a popup. NEED_RESTORE is not treated as a failure but
    // starts a restore, whose outcome onIAPRestoreCB reports.
    switch (result.errorCode) {
    case CorvResult::SUCCESS: PlatformStore::AnnounceDelivery(OnNewSprite); break;
    case CorvResult::CANCELED: break;
    case CorvResult::NEED_RESTORE: corv::IAP::restore(Bind(&ShopGemBox::onIAPRestoreCB)); break;
    default: ShowAlert(AlertPath::BasicPopUp, "ERROR_TEMPORARY");
    }
}

// Any failure is reported here, even RESTORE_NOT_OWNED, which the shop's own restore at opening
// passes over in silence.
void ShopGemBox::onIAPRestoreCB(const corv::ResultAPI& result, const std::vector<corv::IAPProduct>& /*products*/,
                                const std::vector<std::string>& /*transactionIds*/)
{
    NetTaskManager::ShowLoadingIndicator(false);
    if (result.isSuccess())
        PlatformStore::AnnounceDelivery(OnNewSprite);
    else
        ShowAlert(AlertPath::BasicPopUp, "ERROR_TEMPORARY");
}
