/*
 * Sets up the hub behind a black panel, then keeps its badges and gift box current. OnCreate binds
 * the buttons, fills the profile and listens for inventory changes; OnStart lets a ready quest or
 * a requested page take the screen, starts the gift box loop and lifts the panel. Ticket changes
 * come from the inventory listener and from that loop, and both end in OnChangeCurrency, which
 * depends on isGiftBoxOn. Controllers are made on the spot for each call, so nothing here holds on
 * to one.
 */
#include "town/hub/TownMainView.h"

#include "corv/Logger.h"
#include "corv/Promotion.h"
#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/Alerts.h"
#include "foundation/popups/ExitDialog.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/forge/ForgeManager.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/post/PostController.h"
#include "gamestate/quests/QuestController.h"
#include "gamestate/quests/QuestManager.h"
#include "gamestate/shop/ShopController.h"
#include "serverlink/Connectivity.h"
#include "serverlink/queue/NetTaskManager.h"
#include "town/hub/LobbyView.h"

namespace {

// The main quests from which the packages are offered.
constexpr int StarterPackageOrder = 2;
// Compared with the Order of the current main quest: at order 1 neither package is offered, from 2
// the starter package can be, and from 15 both.
constexpr int SeniorPackageOrder = 15;

// Ends the wait that ShowNews began. The indicator goes down whatever the result, so a failure
// does not leave the hub covered; the result itself is just logged.
void onPromotionViewCB(const corv::ResultAPI& result, corv::PromotionEventType, const corv::OfferwallReward&)
{
    corv::Logger::logCallback("TownMainView.onPromotionViewCB", result);
    NetTaskManager::ShowLoadingIndicator(false);
}

// The fold over the comma operator runs the managers from left to right, in the order they are
// listed.
template <class... Managers>
void RemoveFiles()
{
    (Managers::Instance().RemoveFile(), ...);
}

template <class... Managers>
void Initialize()
{
    (Managers::Instance().Initialize(), ...);
}

} // namespace

DEFINE_COMPONENT(TownMainView, btnForge, btnShop, btnPlyerInfo, btnDungeon, btnInventory, btnOption, btnDungeonHero,
                 btnTomb, btnGiftBox, btnPost, profileSprite, userNameLabel, spriteGiftBoxOn, spriteGiftBoxOff,
                 spriteNewPost, panelBlack, btnPackage1, btnPackage2, btnNews, postNewSprite, artifactTicketSprite,
                 isGiftBoxOn)

TownMainView* TownMainView::Find()
{
    return World::FindComponent<TownMainView>();
}

void TownMainView::Exit()
{
    Application::Instance().Quit();
}

// The order matters in places: the panel goes up before anything is filled in, and isGiftBoxOn is
// read before the first refresh and before the inventory listener is set, as both lead to code
// that tests it.
void TownMainView::OnCreate()
{
    Base::OnCreate();
    MV::Language::TextLoader::SetLanguage(PlayerOption::GetOption(PlayerOption::Option::Lang));
    BindButtons();
    panelBlack->SetActive(true);
    NetTaskManager::ShowLoadingIndicator(true);
    // Time runs at normal speed in the town, whatever scale was in force before.
    Time::SetScale(1);

    userNameLabel->SetText(CharController().Nickname());
    // The picture loads in a routine of its own, so the rest of the setup does not wait for it.
    StartRoutine(MVResource::LoadCorvProfileImage(CharController::ProfileImage(), profileSprite));
    if (auto* lobby = World::FindComponent<LobbyView>())
        lobby->SetUI();

    isGiftBoxOn = DungeonController().isGiftBoxOn();
    RefreshGiftBox();
    // Set through a temporary controller and removed through another in OnDisable; the listener
    // must go there, since it is bound to this popup.
    InventoryController().SetOnChange(Bind(&TownMainView::OnChangeCurrency));
    spriteNewPost->SetActive(PostController().GetPostCount() > 0);
    // Zero makes it look up the ticket count instead of taking one from the caller.
    ArtifactNewSprite(0);
    SetTombButton();
    NetTaskManager::ShowLoadingIndicator(false);
}

// A quest that takes the screen comes first. ReopenPage is then skipped, and the page request it
// would have cleared is left as it is.
void TownMainView::OnStart()
{
    if (!QuestNotifyCheck())
        ReopenPage();
    StartRoutine(GifBoxTimer(CharController().NextChargeGiftBoxTicketSeconds()));
    StartRoutine(RemovePanelBlack());
}

void TownMainView::OnDisable()
{
    InventoryController().RemoveOnChange(*this);
}

// Nothing closes here: the dialog is handed Exit, and the game quits when the dialog calls it.
bool TownMainView::OnBackPressed()
{
    PlaySoundCloseButton();
    ShowExitDialog(Exit);
    return false;
}

void TownMainView::BindButtons()
{
    btnForge->onClick.Add(Bind(&TownMainView::OnButtonForge));
    btnShop->onClick.Add(Bind(&TownMainView::OnButtonShop));
    btnPlyerInfo->onClick.Add(Bind(&TownMainView::OnButtonMyInfo));
    btnDungeon->onClick.Add(Bind(&TownMainView::OnButtonDungeon));
    btnInventory->onClick.Add(Bind(&TownMainView::OnButtonInventory));
    btnOption->onClick.Add(Bind(&TownMainView::OnButtonOption));
    btnDungeonHero->onClick.Add(Bind(&TownMainView::OnButtonDungeonHero));
    btnGiftBox->onClick.Add(Bind(&TownMainView::OnButtonGiftBox));
    btnPost->onClick.Add(Bind(&TownMainView::OnButtonPost));
    btnPackage1->onClick.Add(Bind(&TownMainView::OnButtonPackage1));
    btnPackage2->onClick.Add(Bind(&TownMainView::OnButtonPackage2));
    btnNews->onClick.Add(Bind(&TownMainView::OnButtonNews));
}

// The sprite and the handler are chosen together from one reading, so a locked icon leads to the
// explanation and an open one to the tomb. The handler is added, not replaced: a second call would
// make one press do two things.
void TownMainView::SetTombButton()
{
    const bool isOpen = DungeonController().IsTombOpen();
    btnTomb->SetNormalSprite(isOpen ? "icon_gotomb" : "icon_gotombLocked");
    btnTomb->onClick.Add(Bind(isOpen ? &TownMainView::OnButtonTomb : &TownMainView::OnButtonTombNotOpen));
}

// Waits one frame, so that the pages opened in OnStart are in place before the panel uncovers the
// town.
Routine TownMainView::RemovePanelBlack()
{
    co_await NextFrame();
    panelBlack->SetActive(false);
}

void TownMainView::CheckPackageIcon()
{
    const std::optional<MainQuestUIData> quest = QuestController().GetMainQuestInfo();
    // With no main quest at all the order test passes, and the shop alone decides. For example, at
    // order 7 the starter package passes its test (7 >= 2) and the senior one does not (7 < 15).
    const auto isOffered = [&quest](int package, int fromOrder) {
        return (!quest || quest->Order >= fromOrder) && ShopController().GetSpotShop(package);
    };
    btnPackage1->SetActive(isOffered(ShopManager::StarterPackage, StarterPackageOrder));
    btnPackage2->SetActive(isOffered(ShopManager::SeniorPackage, SeniorPackageOrder));
}

void TownMainView::ArtifactNewSprite(int count)
{
    // While the first artifact slot is closed the badge is left untouched, neither shown nor
    // hidden.
    if (!ArtifactManager::Instance().IsSlotOpen(0))
        return;
    // A free ticket in the shop lights the badge even when the player holds none.
    const int tickets = count != 0 ? count : InventoryController().ArtifactTicket().Count();
    artifactTicketSprite->SetActive(tickets > 0 || ShopController().IsFreeTicket());
}

void TownMainView::OnPostNew()
{
    postNewSprite->SetActive(true);
}

void TownMainView::OnHideNewSprite()
{
    postNewSprite->SetActive(false);
    // The mailbox is empty, so the mail that waited at the start has gone too.
    spriteNewPost->SetActive(false);
}

// While the box is on, changes of other currencies are ignored, since their count says nothing
// about tickets. While it is off, any call shows the closed look, so the count does not matter.
void TownMainView::OnChangeCurrency(int idNum, int count)
{
    if (isGiftBoxOn && idNum != TypeCurrency::GiftBoxTicket)
        return;
    const bool isReady = isGiftBoxOn && count > 0;
    spriteGiftBoxOn->SetActive(isReady);
    spriteGiftBoxOff->SetActive(!isReady);
}

void TownMainView::RefreshGiftBox()
{
    OnChangeCurrency(TypeCurrency::GiftBoxTicket, InventoryController().GiftBoxTicket().Count());
}

// Looks once a second whether a free ticket is due. It is granted only at a count of 0, so after
// granting one the loop stays quiet until that ticket is spent. destTime is fixed for the life of
// the loop; once a box has been opened, OnGiftBoxResult has to start a new loop with the next
// time.
Routine TownMainView::GifBoxTimer(int destTime)
{
    while (true) {
        if (Time::Real() > destTime && InventoryController().GiftBoxTicket().Count() == 0)
            CharController().IncreaseGiftboxTicket();
        RefreshGiftBox();
        co_await RealSeconds(1);
    }
}

void TownMainView::OnButtonNews()
{
    // Nothing covers the button while the connection is checked.
    RestartRoutine("ShowNews", ShowNews());
}

Routine TownMainView::ShowNews()
{
    // The check writes through this pointer while the routine is suspended; the flag lives in the
    // routine's frame, so it is still there when the answer comes.
    bool isConnected = false;
    if (IsPhone())
        co_await CheckConnection(&isConnected);
    if (!isConnected) {
        ShowAlert(AlertPath::BasicAlert, "ERROR_NETWORK_CONNECT_HEADER");
        co_return;
    }
    // Stays up until onPromotionViewCB takes it down.
    NetTaskManager::ShowLoadingIndicator(true);
    corv::Promotion::showPromotion(corv::PromotionType::NEWS, true, onPromotionViewCB);
}

// All the files are removed before the first store is initialized again. PlayerOption has static
// methods instead of an Instance, so it cannot go through the templates and is called by hand
// between them.
void TownMainView::OnButtonReset()
{
    PlaySoundCloseButton();
    RemoveFiles<ArtifactManager, CharManager, DungeonManager, ForgeManager, InventoryManager>();
    PlayerOption::RemoveFile();
    RemoveFiles<QuestManager, ShopManager>();

    Initialize<ArtifactManager, CharManager, DungeonManager, ForgeManager, InventoryManager>();
    PlayerOption::Initialize();
    Initialize<PostManager, QuestManager, ShopManager>();

    PlayerOption::TrySave();
    MVResource::GabageClean();
}
