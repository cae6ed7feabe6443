// What a player can do and see, by way of the controllers, as the screens use them.

#include "foundation/tables/Tables.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/post/DailyRewardController.h"
#include "gamestate/post/PostController.h"
#include "gamestate/quests/QuestController.h"
#include "gamestate/shop/ShopController.h"
#include "serverlink/NetTask.h"
#include "serverlink/packets/TombPackets.h"
#include "tests/fuzz/support/Client.h"

using namespace MV::Table;

namespace fuzz {
namespace {

// Starting a stage, levelling its hero and looking at it all go by this one id, so they concern
// the same stage.
int FirstStage()
{
    return StageInfoTableLoader::Instance().Item(0).idNum;
}

int FirstArtifact()
{
    return ArtifactTableLoader::Instance().Item(0).IDNum;
}

// The type and the id are set before the game starts, and the id must be the one given to
// StartGame. WinStage names no stage, so it relies on what was started here.
void StartStage()
{
    IngameDungeonContoller::SetGameType(InGameType::Default);
    IngameDungeonContoller::SetSelectedDungeonID(FirstStage());
    DungeonController().StartGame(FirstStage(), {});
}

void WinStage()
{
    DungeonController().EndGame(DungeonController::Won, [](const EndGameResPacket& answer) {
        // An id of 0 means that the answer clears no stage, and the player's progress then stays
        // as it is.
        if (answer.returnData.clearedStageId != 0)
            DungeonController().ClearDungeon(answer.returnData);
    });
}

// The tomb data from the answer is stored in the player's state, where ChooseTomb finds the level
// to ask for. This has to come first for that level to be the server's.
void EnterTomb()
{
    NetTask<EnterTombReqPacket, EnterTombResPacket>().Request({}, [](const EnterTombResPacket& answer) {
        DungeonController().SetTombData(answer.returnData.currentTombData);
    });
}

void ChooseTomb()
{
    SelectTombLevelPacket request;
    request.requestData.tombLevel = DungeonManager::Instance().TombData().final_level;
    NetTask<SelectTombLevelPacket, SelectTombLevelResPacket>().Request(
        request, [](const SelectTombLevelResPacket& answer) {
            // The answer may come without a selected tomb. The data from before is then kept,
            // rather than replaced by something empty.
            if (answer.returnData.selectedTombData)
                DungeonController().SetTombData(*answer.returnData.selectedTombData);
        });
}

// Like StartStage, but with the tomb type and a floor from the tomb table. Both the type and the
// id are shared with the stages, so each start sets them anew.
void StartTomb()
{
    const int floor = TombInfoTableLoader::Instance().Item(0).idNum;
    IngameDungeonContoller::SetGameType(InGameType::Tomb);
    IngameDungeonContoller::SetSelectedDungeonID(floor);
    DungeonController().StartTombGame(floor, {}, false);
}

void WinTomb()
{
    DungeonController().EndTombGame(DungeonController::Won, [](const EndTombGameResPacket& answer) {
        if (answer.returnData.clearedTombId != 0)
            DungeonController().ClearTomb(answer.returnData.clearedTombId);
    });
}

// Sells a single piece of the last stack. The check for an empty list must stay, because back() on
// an empty list is undefined, and an input can well leave the player with nothing to sell.
void Sell()
{
    if (const auto items = InventoryManager::Instance().Select(InventoryController::Goods); !items.empty())
        InventoryController().OnSellItem(items.back()->IdNum(), 1, items.back()->Uid(), {});
}

void HandInMainQuest()
{
    // The quest is completed from within the callback, so after the answer to the first command
    // has been handled. The flag passed to the callback is ignored.
    if (QuestController().IsMainQuestAllClear())
        QuestController().ClearMainQuest([](bool) { QuestController().CompleteMainQuest(); });
}

// One that can be handed in, if there is any.
std::optional<int> ActiveSubQuest()
{
    // The first active quest is taken as a fallback, and a later one replaces it only if it is
    // clear. With 11 active, 12 clear and 13 active, the result goes from 11 to 12 and stays
    // there. Of several clear ones the last wins, and without an active one the result is empty.
    std::optional<int> uid;
    for (const QuestSummarySubUIData& entry : QuestController().GetSummaryInfo().SubQuestList)
        if (entry.State == SubQuestState::Active && (!uid || entry.IsClear))
            uid = entry.UID;
    return uid;
}

void HandInSubQuest()
{
    if (const auto uid = ActiveSubQuest())
        QuestController().CompleteSubQuest(*uid, {});
}

// Uses the same choice as HandInSubQuest, so it takes a quest that is ready to be handed in before
// one that is not.
void GiveUpSubQuest()
{
    if (const auto uid = ActiveSubQuest())
        QuestController().GiveupSubQuest(*uid, {});
}

void CollectOneMail()
{
    if (const auto mail = PostController().GetPostUIDic(); !mail.empty())
        PostController().ReceivePost(mail.front(), {});
}

// The order counts, since a recording does these once from top to bottom and each builds on the
// state left by those before: start before win, enter before choose, open a slot before equipping.
// The names count too, because the inputs for command answers find an operation by its name, so a
// renamed one is no longer reached by older inputs. Such inputs may also name operations in
// another order or leave some out, so none may take for granted that an earlier one has run.
constexpr Operation All[] = {
    {"renew sub quests", [] { QuestController().RefreshSubQuestData({}); }},
    {"nickname", [] { CharController().MakeNickname("Fuzzy", {}); }},
    {"raise ability", [] { CharController().UpgradeMerchat({}, CharLevelUpType::HP); }},
    {"start stage", StartStage},
    {"win stage", WinStage},
    {"level hero", [] { DungeonController().UpgradeStage(FirstStage(), {}); }},
    {"hand in main quest", HandInMainQuest},
    {"hand in sub quest", HandInSubQuest},
    {"give up sub quest", GiveUpSubQuest},
    {"craft", [] { ForgeController().MakeItem(CraftTableLoader::Instance().Item(0).ID, {}); }},
    {"sell", Sell},
    {"enlarge inventory", [] { InventoryController().UpgradeLevel({}); }},
    {"enter tomb", EnterTomb},
    {"choose tomb", ChooseTomb},
    {"start tomb", StartTomb},
    {"win tomb", WinTomb},
    {"open slot", [] { ArtifactController().SlotOpen(1); }},
    {"equip", [] { ArtifactController().EquipArtifact(FirstArtifact(), 0, {}); }},
    {"unequip", [] { ArtifactController().UnEquipArtifact(0, {}); }},
    {"level artifact", [] { ArtifactController().ArtifactLevelUp(FirstArtifact(), {}); }},
    {"buy gold", [] { ShopController().Purchase(ShopController().GetShopSlotData(ShopType::GOLD).back(), {}); }},
    {"buy potions", [] { ShopController().Purchase(ShopController().GetShopSlotData(ShopType::POTION).back(), {}); }},
    {"buy artifacts",
     [] { ShopController().PurchaseArtifact(ShopController().GetShopSlotData(ShopType::ARTIFACT).back(), {}); }},
    {"free artifact box", [] { ShopController().TryFreeGambleTask({}); }},
    {"free gift box", [] { ShopController().PurchaseGiftBox(true, {}); }},
    {"paid gift box", [] { ShopController().PurchaseGiftBox(false, {}); }},
    {"refresh mail", [] { PostController().RefreshPost({}); }},
    {"collect one mail", CollectOneMail},
    {"collect all mail", [] { PostController().ReceiveAllPost({}); }},
};

// The results are dropped here and in the functions below. The point is to run the calculations
// behind the screens on whatever state the answers have left, so that a fault in them shows.
void LookAtMerchant()
{
    const CharController merchant;
    merchant.HP();
    merchant.Speed();
    merchant.SaleBonus();
    merchant.Potion();
    for (const auto ability :
         {CharLevelUpType::HP, CharLevelUpType::SPEED, CharLevelUpType::SALEBONUS, CharLevelUpType::POTIONMAX}) {
        merchant.CharPossibleLevelUp(ability);
        merchant.GetUpgradeUIData(ability);
    }
    if (merchant.IsDailyReward()) {
        DailyRewardController().GetDailyRewardRemainTime();
        DailyRewardController().Script();
    }
    PostController().GetPostUIDic();
}

void LookAtItems()
{
    const InventoryController inventory;
    inventory.IsFull();
    inventory.NextLevelMaxSlot();
    inventory.UpgradePossible();
    inventory.GetUpgradeMaterialList();
    inventory.GetInventoryList(InventoryController::Goods);
    // Prices are asked for by the unique id of each stack the player holds, so every lookup is for
    // an item that exists.
    for (const ItemData* item : InventoryManager::Instance().Select(InventoryController::Goods))
        inventory.GetPrice(item->Uid());
    ForgeController().CreatePossible(CraftTableLoader::Instance().Item(0).ID);
    ShopController().CanOpenGiftBox(true);
}

void LookAtArtifacts()
{
    const ArtifactController artifacts;
    // The bonuses and slots are read again after each switch, so that both sets of artifacts are
    // covered.
    for (const auto set : {ArtifactEquipType::TOMB, ArtifactEquipType::NORMAL}) {
        artifacts.ToggleArtifactType(set, {});
        artifacts.HPBonus();
        artifacts.SPDBonus();
        for (int slot = 0; slot < artifacts.SlotCount(); ++slot)
            artifacts.GetSlotData(slot);
    }
    // The level-up view is asked for only when the level-up is possible, the condition under which
    // it has something to show.
    for (const ArtifactData* artifact : artifacts.GetAcquiredArtifactData())
        if (artifacts.LevelUpPossible(artifact->IdNum()) == MVError::Success)
            artifacts.GetLvUpUIData(artifact->IdNum());
}

void LookAtQuests()
{
    const QuestController quests;
    quests.GetMainQuestInfo();
    quests.GetCurrentQuestOrder();
    for (const QuestSummarySubUIData& entry : quests.GetSummaryInfo().SubQuestList) {
        // Entries in another state are passed over, so details are asked for only by the ids of
        // active quests.
        if (entry.State == SubQuestState::Active) {
            quests.GetSubQuestInfo(entry.UID);
            quests.IsLastSubQuest(entry.UID);
        }
    }
}

void LookAtDungeons()
{
    const DungeonController dungeons;
    dungeons.GetLobbyName();
    dungeons.GetDungeonUIDataList(1);
    dungeons.GetDungeonNaviUIData(1);
    dungeons.GetStageSelectHeroUIData(FirstStage());
    dungeons.GetStageRewardUIData(FirstStage());
    dungeons.GetDungeonHeroUIData(FirstStage());
    dungeons.GetIngameHeroData(FirstStage());
    dungeons.GetLevelUpItem(FirstStage());
    // The tomb has its own data, which is looked at only once the tomb is open.
    if (dungeons.IsTombOpen()) {
        dungeons.GetTombUIDataList(DungeonManager::Instance().SelectedTombNum);
        dungeons.GetTombCurrentFloor();
        dungeons.IsTombClear();
    }
}

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// and the operation names.
std::span<const Operation> Operations()
{
    return All;
}

// Needs a player's state to look at, so it is called after a login has been accepted or after
// answers have been applied.
void LookAtEverything()
{
    LookAtMerchant();
    LookAtItems();
    LookAtArtifacts();
    LookAtQuests();
    LookAtDungeons();
}

} // namespace fuzz
