// The shop and the package offers, from the tap to the server's books.

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/TextureWidget.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/post/PostController.h"
#include "gamestate/shop/ShopController.h"
#include "screens/shop/PlatformStore.h"
#include "screens/shop/ShopGemBox.h"
#include "tests/game/support/WatchedGameTest.h"

using testing::ElementsAre;

namespace {

// Plays purchases through the running game, with taps on the shop, the package popups and the
// store's dialog, then checks what the client shows and holds. Start comes first in each test,
// since the other helpers work from the town. Request counts show where the client refused a deal
// by itself, and ExpectServerAgrees logs in anew to show that the server recorded the same result.
// Store purchases arrive as mail, so their tests count mail instead of crystals.
class ShopTest : public WatchedGameTest {
protected:
    // Far enough along for artifacts and both packages.
    static Json Customer(int gold, int crystals, int tickets = 0)
    {
        // The keys are item ids: 101 for gold, 201 for crystals, 302 for the tickets that open the
        // first artifact box.
        const Json holdings = Json::Object({{"101", gold}, {"201", crystals}, {"302", tickets}});
        return Json::Object(
            {{"nickname", "Customer"}, {"clearedDungeons", 4}, {"openSlots", 1}, {"holdings", holdings}});
    }

    void Start(const Json& player, const char* platform = "android")
    {
        Launch({.player = player, .settings = Json::Object({{"systemLanguage", "en"}, {"platform", platform}})});
        EnterTown();
    }

    void OpenShop(std::string_view button)
    {
        Tap(button);
        // Two frames let the tap take effect; without them the wait could pass before the loading
        // popup has opened.
        Do("frames 2 \n until gone UILoadingPopup");
    }

    // Taps the box that rattles, closes each result, and counts them.
    int OpenBox()
    {
        Tap("ArtifactBoxEffect.backgroundButton");
        pilot->Until("ArtifactOpenResultPopUp");
        int results = 0;
        // A box may give several artifacts, shown one popup after another. The town view lies
        // underneath, so back() has an element when the last result closes.
        for (; pilot->Popups().back() == "ArtifactOpenResultPopUp"; ++results)
            Tap("ArtifactOpenResultPopUp.closeButton");
        EXPECT_TRUE(ShopController().GetNewArtifact().empty());
        return results;
    }

    void Pay(std::string_view button)
    {
        Tap(button);
        Tap("SdkDialog.okButton");
    }

    // The payment goes through and the delivery does not.
    void PayAndBeCutOff(std::string_view button)
    {
        // The refusal is set between the tap and the dialog's OK, so that it meets the delivery
        // that follows the payment. It is lifted at the end so that a later attempt can restore
        // the purchase.
        Tap(button);
        Refuse("/hub/deliver");
        Tap("SdkDialog.okButton");
        CloseAlert("ERROR_TEMPORARY");
        Refuse("");
    }

    int MailsOf(PostType type)
    {
        // Mail may still be loading after a login or a purchase, and counting too early would miss
        // it.
        pilot->UntilGone("UILoadingPopup");
        return std::ranges::count(PostController().GetPostUIDic(), static_cast<int>(type), &PostUIData::MessageType);
    }

    static int Gold() { return InventoryController().Gold().Count(); }
    static int Crystals() { return InventoryController().Gem().Count(); }
    static std::size_t Boxes() { return World::FindAllComponents<ShopGemBox>().size(); }
};

TEST_F(ShopTest, SellsGoldAndPotionsUntilTheCrystalsRunOut)
{
    // 35 crystals pay for one gold box and one potion box, 30 together. The 5 left are too few for
    // another potion box, whose page is still open after the loop.
    Start(Customer(0, 35));
    const int potions = InventoryController().Energy().Count();
    for (const char* plus : {"CurrencyView.goldPlusBtn", "CurrencyView.energyPlusBtn"}) {
        OpenShop(plus);
        Tap("ShopGemBox[0].btnPurchase");
        // Backing out here must buy nothing, or the totals below would be off.
        Tap("ShopItemOpenPopUp.closeButton");
        Tap("ShopGemBox[0].btnPurchase");
        Tap("ShopItemOpenPopUp.puchaseButton");
        CloseAlert("SHOP_PURCHASE_COMPLETE");
    }
    // The second plus button is tapped with the shop already open and must not stack another
    // ShopView.
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "ShopView"));
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(InventoryController().Energy().Count(), potions + 5);
    EXPECT_EQ(pilot->Text("CurrencyView.gemLabel"), "5");

    Tap("ShopGemBox[0].btnPurchase");
    Tap("ShopItemOpenPopUp.puchaseButton");
    CloseAlert("CHAR_LVUP_NEEDCRYSTAL_DES");
    EXPECT_TRUE(IsShown("ShopView.gemButtonOn"));
    EXPECT_FALSE(IsShown("ShopView.reFundGuide"));
    // One request for each round of the loop; the client stops the third attempt without asking
    // the server.
    EXPECT_EQ(Requests("BuyStoreItem"), 2);
    ExpectServerAgrees();
}

TEST_F(ShopTest, OpensEachArtifactBoxByTicketOrByPrice)
{
    Start(Customer(2500, 200, 2));
    OpenShop("TownMainView.btnShop");
    // Tickets are used before crystals: two openings take the label from x2 to hidden, and the
    // crystals stay at 200.
    for (const char* tickets : {"Ticket x2", "Ticket x1"}) {
        EXPECT_EQ(pilot->Text("ShopGemBox[0].ticketLabel"), tickets);
        Tap("ShopGemBox[0].btnPurchase");
        EXPECT_EQ(OpenBox(), 1);
    }
    EXPECT_FALSE(IsShown("ShopGemBox[0].ticketLabel"));
    EXPECT_EQ(Crystals(), 200);

    // Unlike an opening by ticket, a paid one must be confirmed in a popup.
    const auto buy = [this](int box) {
        Tap(Format("ShopGemBox[{0}].btnPurchase", box));
        Tap("ArtifactOpenPopUp.artifactOpenButton");
    };
    // Together the three openings take 180 crystals (200 to 20) and 2000 gold (2500 to 500), which
    // leaves too little of either for the two attempts that follow.
    for (const auto& [box, results] : {std::pair{0, 1}, {1, 6}, {2, 1}}) {
        buy(box);
        EXPECT_EQ(OpenBox(), results);
    }
    EXPECT_EQ(Crystals(), 20);
    EXPECT_EQ(Gold(), 500);

    buy(2);
    CloseAlert("CHAR_LVUP_NEEDGOLD_DES");
    buy(0);
    CloseAlert("CHAR_LVUP_NEEDCRYSTAL_DES");
    // Two openings by ticket and three by price; the two that ended in an alert sent nothing.
    EXPECT_EQ(Requests("TryGamble"), 5);
    ExpectServerAgrees();
}

TEST_F(ShopTest, TheFreeBoxCountsDownAcrossALoginAndComesBack)
{
    Start(Customer(0, 0));
    EXPECT_TRUE(IsShown("TownMainView.artifactTicketSprite"));
    OpenShop("TownMainView.btnShop");
    Tap("ShopHumbleBox.btnPurchase");
    Tap("ArtifactOpenResultPopUp.closeButton");
    EXPECT_FALSE(IsShown("TownMainView.artifactTicketSprite"));
    const std::string before = pilot->Text("ShopHumbleBox.labelScript");
    EXPECT_THAT(before, testing::MatchesRegex("Next in ..:..:.."));
    pilot->Seconds(2);
    // The time has a fixed width, so the order of the texts is the order of the times: "Next in
    // 00:59:58" sorts before "Next in 01:00:00".
    EXPECT_LT(pilot->Text("ShopHumbleBox.labelScript"), before);

    ExpectServerAgrees();
    OpenShop("TownMainView.btnShop");
    // The controller's value is a point in time, so the present is subtracted to get the wait.
    // With 600 seconds to go, 597 are skipped; a second later about two remain, and the wait
    // button must still show.
    pilot->Skip(CharController().NextHumbleBoxRemainSec() - Time::Real() - 3);
    pilot->Seconds(1);
    EXPECT_TRUE(IsShown("ShopHumbleBox.btnWait"));
    pilot->Until("ShopHumbleBox.btnPurchase");
    EXPECT_TRUE(IsShown("TownMainView.artifactTicketSprite"));
    Tap("ShopHumbleBox.btnPurchase");
    Tap("ArtifactOpenResultPopUp.closeButton");
    ExpectServerAgrees();
}

TEST_F(ShopTest, KeepsTheArtifactsFromAPlayerWithoutASlot)
{
    Start(Json::Object({{"nickname", "Early"}, {"clearedStages", 1}}));
    OpenShop("TownMainView.btnShop");
    Tap("ShopView.artifactButton");
    // The alert is given the stage that opens the first slot, and the shop shows its gold page
    // instead.
    CloseAlert("SHOP_ARTIFACT_SLOT1", ShopController().GetArtifactOpenStage().value());
    EXPECT_TRUE(IsShown("ShopView.goldButtonOn"));
}

TEST_F(ShopTest, OnlyACompletedStorePurchaseArrivesAsMail)
{
    Start(Customer(0, 0));
    OpenShop("TownMainView.btnShop");
    Tap("ShopView.gemButton");
    Tap("ShopGemBox[0].btnPurchase");
    Tap("SdkDialog.cancelButton");
    pilot->UntilGone("UILoadingPopup");
    // Cancelling is not an error: no alert opens, and the shop stays.
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "ShopView"));

    Refuse("/hub/pay");
    Pay("ShopGemBox[0].btnPurchase");
    CloseAlert("ERROR_TEMPORARY");
    Refuse("");
    EXPECT_FALSE(IsShown("TownMainView.postNewSprite"));

    Pay("ShopGemBox[0].btnPurchase");
    CloseAlert("SYSTEM_POSTBOX_GUIDE");
    EXPECT_TRUE(IsShown("TownMainView.postNewSprite"));
    EXPECT_EQ(MailsOf(PostType::CRYSTAL_1), 1);
    // The crystals lie in the mail and are not yet part of the balance.
    EXPECT_EQ(Crystals(), 0);
    ExpectServerAgrees();
    // Counted again after the login, which must neither lose the mail nor deliver it twice.
    EXPECT_EQ(MailsOf(PostType::CRYSTAL_1), 1);
}

TEST_F(ShopTest, APurchaseThatWasCutOffIsRestoredOnce)
{
    Start(Customer(0, 0));
    OpenShop("CurrencyView.gemPlusBtn");

    // By the next purchase, which is not made.
    PayAndBeCutOff("ShopGemBox[1].btnPurchase");
    EXPECT_EQ(MailsOf(PostType::CRYSTAL_2), 0);
    // The tap on box 0 delivers the unfinished purchase of box 1 instead. The counts at the end
    // show it: no mail for box 0, one for box 1.
    Pay("ShopGemBox[0].btnPurchase");
    CloseAlert("SYSTEM_POSTBOX_GUIDE");

    // By the next visit, after a restart.
    PayAndBeCutOff("ShopGemBox[2].btnPurchase");
    Relaunch();
    EnterTown();
    OpenShop("TownMainView.btnShop");
    CloseAlert("SYSTEM_POSTBOX_GUIDE");
    Tap("ShopView.closeButton");
    // A second visit must bring no alert, which would mean that the purchase was restored again.
    OpenShop("TownMainView.btnShop");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "ShopView"));

    ExpectServerAgrees();
    EXPECT_EQ(MailsOf(PostType::CRYSTAL_1), 0);
    EXPECT_EQ(MailsOf(PostType::CRYSTAL_2), 1);
    EXPECT_EQ(MailsOf(PostType::CRYSTAL_3), 1);
}

TEST_F(ShopTest, AStoreThatFailsLeavesTheShopUsable)
{
    Start(Customer(0, 0));
    // After a failed restore the six products are still on sale; after a failed shop query there
    // are none, and the notice takes their place. Changing pages must work in both cases.
    for (const auto& [call, products] : {std::pair{"IAP.restore", 6U}, {"IAP.getShopInfo", 0U}}) {
        Sdk().Fail(call, CorvResult::NETWORK);
        OpenShop("CurrencyView.gemPlusBtn");
        CloseAlert("ERROR_NOT_QUALIFIED_DES");
        Tap("ShopView.goldButton");
        Tap("ShopView.gemButton");
        EXPECT_EQ(Boxes(), products);
        EXPECT_EQ(IsShown("ShopView.emptyNotice"), products == 0);
        Tap("ShopView.closeButton");
    }
}

TEST_F(ShopTest, PicturesAreDownloadedOnceAndNeverHoldTheScreenUp)
{
    const auto hasPicture = [](const char* target) {
        return pilot::Target::Require(target).GetObject().Get<TextureWidget>()->GetTexture() != nullptr;
    };
    const auto lookAtBoth = [&](bool expectPictures) {
        OpenShop("CurrencyView.gemPlusBtn");
        pilot->Seconds(0.2);
        EXPECT_EQ(hasPicture("ShopGemBox[5].textureIcon"), expectPictures);
        Tap("ShopView.closeButton");
        Tap("TownMainView.btnPackage1");
        Do("seconds 0.3 \n until PackagePopupView.buttonBuy");
        EXPECT_EQ(hasPicture("PackagePopupView.texture"), expectPictures);
        Tap("PackagePopupView.closeButton");
    };
    Start(Customer(0, 0));
    Refuse(".png");
    // With the pictures refused, the look still gets through both screens, so neither waits for
    // them.
    lookAtBoth(false);
    Refuse("");
    lookAtBoth(true);
    lookAtBoth(true);
    // Six crystal boxes and one package make seven pictures. The first look asks for 7 and is
    // refused, the second asks for 7 again and gets them, the third asks for none: 14.
    EXPECT_EQ(Requests(".png"), 2 * 7);

    Relaunch();
    EnterTown();
    lookAtBoth(true);
    // Relaunch keeps the data folder, so the pictures outlast the restart and need no download.
    EXPECT_EQ(Requests(".png"), 0);

    // The path drops the scheme and host and turns each escaped slash into a plain one. The
    // address then encodes the path as a single piece, with %2f for the slash and + for the space.
    EXPECT_EQ(PlatformStore::PicturePath(R"(http:\/\/host.example\/a\/b c.png)"), "a/b c.png");
    EXPECT_THAT(PlatformStore::PictureAddress("a/b c.png"), testing::EndsWith("/a%2fb+c.png"));
}

TEST_F(ShopTest, EachPackageIsSoldOnce)
{
    Start(Customer(0, 0));
    Tap("TownMainView.btnPackage1");
    Do("seconds 0.3 \n until PackagePopupView.buttonBuy \n expect PackagePopupView.labelBuy $2.99");
    Tap("PackagePopupView.buttonBuy");
    // Cancelling leaves the popup open, so the next line can tap the same button.
    Tap("SdkDialog.cancelButton");
    Pay("PackagePopupView.buttonBuy");
    CloseAlert("SYSTEM_POSTBOX_GUIDE");
    EXPECT_FALSE(IsShown("TownMainView.btnPackage1"));
    EXPECT_TRUE(IsShown("TownMainView.postNewSprite"));

    Tap("TownMainView.btnPackage2");
    // The popup opens before the store has given the price, hence the wait before paying.
    EXPECT_EQ(pilot->Text("PackagePopupView.labelBuy"), "");
    pilot->Seconds(0.3);
    PayAndBeCutOff("PackagePopupView.buttonBuy");
    Tap("PackagePopupView.closeButton");
    // Opening the offer again restores the purchase, closes the popup and removes the button, so
    // the package cannot be paid for twice.
    Tap("TownMainView.btnPackage2");
    CloseAlert("SYSTEM_POSTBOX_GUIDE");
    EXPECT_FALSE(IsShown("TownMainView.btnPackage2"));
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));

    // A mail for each of a package's three things.
    ExpectServerAgrees();
    EXPECT_EQ(MailsOf(PostType::STARTERPACK), 3);
    EXPECT_EQ(MailsOf(PostType::INTERMEDIATEPACKE), 3);
    EXPECT_FALSE(IsShown("TownMainView.btnPackage1") || IsShown("TownMainView.btnPackage2"));
}

TEST_F(ShopTest, AnOfferThatTheStoreCannotMakeCloses)
{
    Start(Customer(0, 0));
    const auto expectRefusal = [this] {
        Tap("TownMainView.btnPackage1");
        CloseAlert("ERROR_NOT_QUALIFIED_DES");
        EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    };
    // Here a failed restore refuses the offer too, unlike on the crystal page. The button survives
    // both failures, since it is tapped again afterwards.
    for (const char* call : {"IAP.getShopInfo", "IAP.restore"}) {
        Sdk().Fail(call, CorvResult::NETWORK);
        expectRefusal();
    }

    // Bought behind the game's back, so that the store lists nothing.
    corv::IAP::purchase("starter_package", {});
    Tap("SdkDialog.okButton");
    pilot->Seconds(0.5);
    expectRefusal();
    // This refusal also removes the button, because the package is already sold.
    EXPECT_FALSE(IsShown("TownMainView.btnPackage1"));
}

TEST_F(ShopTest, OffAPhoneTheStoreIsNotAsked)
{
    Start(Customer(0, 0), "desktop");
    // Taken after the login, so that its own queries are not held against the shop.
    const int queriesOfTheLogin = Requests("/hub/shop");
    OpenShop("CurrencyView.gemPlusBtn");
    EXPECT_EQ(Boxes(), 0U);
    Tap("ShopView.closeButton");
    Tap("TownMainView.btnPackage1");
    Tap("PackagePopupView.buttonBuy");
    EXPECT_FALSE(IsShown("TownMainView.btnPackage1"));
    EXPECT_EQ(Requests("/hub/shop"), queriesOfTheLogin);
    EXPECT_EQ(Requests("/hub/pay"), 0);
}

} // namespace
