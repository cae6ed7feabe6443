/*
 * Leads from the hub to the other screens, by a button or on the return from a run, and ties their
 * callbacks to the hub's badges. Most handlers just create a popup. The tomb asks the server first
 * and picks its screen from the answer, and the gift box goes through a purchase whose result
 * opens the popup and, after a win, restarts the timer. ReopenPage acts on a stored request and
 * clears it, so it is served once.
 */
#include "engine/ui/TextureWidget.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/popups/Alerts.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/shop/ShopController.h"
#include "run/tomb/TombDifficultySelect.h"
#include "run/tomb/TombMapview.h"
#include "screens/options/OptionPopupView.h"
#include "screens/post/GiftBoxPopup.h"
#include "screens/post/PostView.h"
#include "screens/quests/QuestSummaryView.h"
#include "screens/shop/PackagePopupView.h"
#include "screens/shop/ShopView.h"
#include "screens/worldmap/WorldMapStep2.h"
#include "screens/worldmap/WorldMapView.h"
#include "serverlink/NetTask.h"
#include "town/forge/ForgeNewView.h"
#include "town/heroes/DungeonHeroView.h"
#include "town/hub/TownMainView.h"
#include "town/inventory/InventoryView.h"
#include "town/merchant/CharInfoView.h"

namespace {

// The map is created first, so that the stage's popup opens above it. Without a map or a known
// stage the second step is left out, and a map that did open simply stays.
void ReopenStageSelect()
{
    auto* map = MonoPopupBehaviour::Create<WorldMapView>(WorldMapView::Path);
    const auto stage = DungeonController().GetStageInfo(IngameDungeonContoller::SelectedDungeonID());
    // The hero may have risen by the time that the map shows again.
    if (map && stage)
        WorldMapStep2::Open(*stage, map->Bind(&WorldMapView::RefreshInfo));
}

} // namespace

// A hub without a quest corner among its children counts as having no quest ready, and OnStart
// goes on to ReopenPage.
bool TownMainView::QuestNotifyCheck()
{
    auto* corner = GetObject().GetInChildren<QuestSummaryView>();
    return corner && corner->QuestNotifyCheck();
}

void TownMainView::ReopenPage()
{
    const ReturnTownType page = IngameDungeonContoller::townType();
    // Cleared before the page opens, or the next visit to the town would open it again. The value
    // has to be read first.
    IngameDungeonContoller::SetTownType(ReturnTownType::Default);
    switch (page) {
    case ReturnTownType::Default: break;
    case ReturnTownType::Worldmap: ReopenStageSelect(); break;
    case ReturnTownType::Tombmap: Create(TombMapview::Path); break;
    // The map goes underneath, so that closing the forge leads back to it and not straight to the
    // hub.
    case ReturnTownType::Forge:
        Create(WorldMapView::Path);
        Create(ForgeNewView::Path);
        break;
    }
}

void TownMainView::OnButtonForge()
{
    PlaySoundCloseButton();
    Create(ForgeNewView::Path);
}

void TownMainView::OnButtonShop()
{
    PlaySoundCloseButton();
    // A purchase in the shop can then light the hub's mailbox badge through this callback.
    if (ShopView* shop = ShopView::Open(ShopView::TAB::ARTIFACT))
        shop->OnNewSprite = Bind(&TownMainView::OnPostNew);
}

void TownMainView::OnButtonMyInfo()
{
    PlaySoundCloseButton();
    Create(CharInfoView::Path);
}

void TownMainView::OnButtonDungeon()
{
    PlaySoundCloseButton();
    Create(WorldMapView::Path);
}

void TownMainView::OnButtonInventory()
{
    PlaySoundCloseButton();
    Create(InventoryView::Path);
}

void TownMainView::OnButtonOption()
{
    PlaySoundCloseButton();
    // Passes on the picture that the hub already shows, which saves loading it a second time.
    if (auto* options = Create<OptionPopupView>(OptionPopupView::Path))
        options->SetUI(profileSprite->GetTexture(), ConfigManager::Instance().corvID);
}

void TownMainView::OnButtonDungeonHero()
{
    PlaySoundCloseButton();
    Create(DungeonHeroView::Path);
}

void TownMainView::OnButtonPost()
{
    PlaySoundCloseButton();
    // The mailbox reports back through this callback, and OnHideNewSprite then puts out both mail
    // badges.
    if (auto* mailbox = Create<PostView>(PostView::Path))
        mailbox->OnNewHide = Bind(&TownMainView::OnHideNewSprite);
}

void TownMainView::OnButtonPackage1()
{
    OpenPackage(ShopManager::StarterPackage);
}

void TownMainView::OnButtonPackage2()
{
    OpenPackage(ShopManager::SeniorPackage);
}

// Shared by the two package buttons. The type is set on the popup after it is created, and the
// callback lights the same badge as a purchase in the shop.
void TownMainView::OpenPackage(int type)
{
    if (auto* offer = Create<PackagePopupView>(PackagePopupView::Path)) {
        offer->Set(type);
        offer->OnNewSprite = Bind(&TownMainView::OnPostNew);
    }
}

// No screen opens yet: the choice between the difficulty list and the map needs the server's
// answer.
void TownMainView::OnButtonTomb()
{
    PlaySoundCloseButton();
    NetTask<EnterTombReqPacket, EnterTombResPacket>().Request({}, Bind(&TownMainView::OnEnterSuccess), OnEnterFail);
}

void TownMainView::OnButtonTombNotOpen()
{
    const DungeonController dungeons;
    // The dungeon's name is a text key itself, so it is looked up before it goes into the message.
    ShowAlert(AlertPath::BasicAlert,
              TextOf("TOMB_OPEN_DES", TextOf(dungeons.GetTombOpenDungeon()), dungeons.GetTombOpenStageNum()),
              "TOMB_OPEN_HEADER");
}

// The answer is stored before the screen is created, so that the screen can read it while it sets
// itself up. A current level below 1 means that no level has been entered: 0 opens the difficulty
// choice, 1 or more the map.
void TownMainView::OnEnterSuccess(const EnterTombResPacket& answer)
{
    const TombNetData& tomb = answer.returnData.currentTombData;
    DungeonController().SetTombData(tomb);
    DungeonController::SetTombInitTimestamp(answer.returnData.remainingTombResetTimestamp);
    Create(tomb.current_level < 1 ? TombDifficultySelect::Path : TombMapview::Path);
}

void TownMainView::OnEnterFail(const ResponseResult& result)
{
    ShowNetworkAlert(result);
}

void TownMainView::OnButtonGiftBox()
{
    PlaySoundCloseButton();
    // Uses the flag read when the hub was created, the same one that decides the look of the box,
    // so the look and the press agree.
    if (isGiftBoxOn)
        ShopController().PurchaseGiftBox(true, Bind(&TownMainView::OnGiftBoxResult));
    else
        ShowAlert(AlertPath::BasicAlert, DungeonController().GetGiftBoxOnMessage(), "GIFTBOX_NOTYET_HEADER");
}

void TownMainView::OnGiftBoxResult(const std::shared_ptr<const ItemData>& won)
{
    auto* popup = Create<GiftBoxPopup>(GiftBoxPopup::Path);
    if (!popup)
        return;
    const int nextFreeBox = CharController().NextChargeGiftBoxTicketSeconds();
    if (won) {
        popup->SetUI(*won);
        // The old loop must end before the new one starts. Its time has passed, so with the last
        // ticket spent it would grant another within a second: with an old time of 1000, a clock
        // at 1500 and the next charge at 2000, the ticket would come at once instead of after
        // 2000.
        StopAllRoutines();
        StartRoutine(GifBoxTimer(nextFreeBox));
    } else {
        // No box was opened, so the timer keeps running. The popup gets the price, the time of the
        // next free box and a way to refresh the hub's box.
        popup->SetUI(*ShopController().GiftBoxPrice(), nextFreeBox, Bind(&TownMainView::OnChangeCurrency));
    }
}
