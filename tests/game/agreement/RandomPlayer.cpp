/*
 * Plays the game by drawing one action at random, asking the game's controllers and tables whether
 * it is allowed, and sending the command if it is. Act makes the draw and then lets Settle run
 * frames until the loading popup has stayed away. Actions made of several commands also settle in
 * between, because a later step reads state that an earlier answer changes. All actions draw from
 * one random generator, so one more or one fewer draw changes everything that follows for the same
 * seed. Both kinds of ride leave the town and return to it before they end.
 */
#include "tests/game/agreement/RandomPlayer.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/tables/Tables.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/post/PostController.h"
#include "gamestate/quests/QuestController.h"
#include "gamestate/shop/ShopController.h"
#include "serverlink/NetTask.h"
#include "serverlink/packets/TombPackets.h"

#include <fmt/format.h>

using namespace MV::Table;

namespace {

// Without a count it asks for a single piece, as for a ticket or a level-up item.
bool Holds(int item, int count = 1)
{
    return InventoryManager::Instance().IsEnough(item, count);
}

} // namespace

bool RandomPlayer::Act()
{
    // Riding and crafting are listed more than once, since all else waits on them.
    static constexpr std::array Kinds{&RandomPlayer::RideStage,
                                      &RandomPlayer::RideStage,
                                      &RandomPlayer::RideStage,
                                      &RandomPlayer::Craft,
                                      &RandomPlayer::Craft,
                                      &RandomPlayer::RideTomb,
                                      &RandomPlayer::LevelHero,
                                      &RandomPlayer::RaiseAbility,
                                      &RandomPlayer::Sell,
                                      &RandomPlayer::Buy,
                                      &RandomPlayer::EnlargeInventory,
                                      &RandomPlayer::OpenFreeBox,
                                      &RandomPlayer::OpenGiftBox,
                                      &RandomPlayer::LevelArtifact,
                                      &RandomPlayer::ChangeArtifactSlot,
                                      &RandomPlayer::CollectMail,
                                      &RandomPlayer::HandInMainQuest,
                                      &RandomPlayer::WorkOnSubQuest};
    // There are 18 entries, so a stage ride comes up 3 times in 18, crafting 2 in 18 and the
    // others 1 in 18. A new entry shifts these odds and changes what a given seed plays.
    const bool acted = (this->*Kinds[static_cast<std::size_t>(Below(Kinds.size()))])();
    // Needed even after a false: ChangeArtifactSlot sends its toggle before it finds out that the
    // slot can't be opened.
    Settle();
    return acted;
}

// Ends after two rounds in a row without the loading popup. If it shows in rounds 1 to 3, the
// count stays at 0 and rounds 4 and 5 end the wait.
void RandomPlayer::Settle()
{
    const auto shows = [this](const std::string& popup) { return std::ranges::count(pilot.Popups(), popup) > 0; };
    // The queue rests for a frame between two commands.
    for (int quietFrames = 0; quietFrames < 2; quietFrames = shows("UILoadingPopup") ? 0 : quietFrames + 1) {
        // Frames run before the popups are looked at, so a command sent just before this call has
        // had the chance to show one.
        pilot.Frames();
        // The labels on the screen go into the message, so the failure carries the text of the
        // alert.
        if (shows("NetworkAlertPopUp"))
            throw pilot::Failure(fmt::format("a command failed: {}", fmt::join(pilot.Labels(), " | ")));
    }
}

// Returns when the scene is reached and nothing is under way, so that the caller may send its next
// command at once.
void RandomPlayer::GoTo(const std::string& scene)
{
    MVSceneManager::Instance().ChangeScene(scene);
    pilot.UntilScene(scene);
    Settle();
}

// Nothing is driven here: the start and the end of the ride are reported from the empty scene,
// with a jump of the clock in between.
bool RandomPlayer::RideStage()
{
    std::vector<DungeonData> stages = DungeonManager::Instance().GetOpenDungeonDataList();
    // Leaves the unlocked stages whose energy cost the player's potions cover. The table must have
    // a row for every open stage, since the row is read without a test.
    std::erase_if(stages, [](const DungeonData& stage) {
        return stage.IsLock() ||
               !Holds(TypeCurrency::Potion, StageInfoTableLoader::Instance().GetInfo(stage.IdNum())->iEnergy);
    });
    if (stages.empty())
        return false;
    // One time in three it is the last of the list, otherwise any, the last included. With four
    // stages the last comes up 1/3 + 2/3 * 1/4, half of the time.
    const DungeonData stage = Below(3) == 0 ? stages.back() : *Any(stages, [](const auto&) { return true; });

    // The type outlasts a ride and RideTomb sets it to Tomb, so it has to be set back here.
    IngameDungeonContoller::SetGameType(InGameType::Default);
    IngameDungeonContoller::SetSelectedDungeonID(stage.IdNum());
    GoTo("Empty");
    DungeonController().StartGame(stage.IdNum(), {});
    Settle();
    // Time passes here, since the town catches up in full only after a change of scene.
    constexpr int Hour = 3600;
    // Seven times in eight the ride takes less than 300 seconds, otherwise anything below 72000,
    // which is 20 hours.
    pilot.Skip(Below(8) == 0 ? Below(20 * Hour) : Below(Hour / 12));
    // Below(5) is 0 one time in five, so four rides in five are won.
    DungeonController().EndGame(Below(5) ? DungeonController::Won : DungeonController::Lost,
                                [](const EndGameResPacket& answer) {
                                    // The answer decides about progress, not the outcome that was
                                    // sent: with an id of 0 nothing is marked as cleared.
                                    if (answer.returnData.clearedStageId != 0)
                                        DungeonController().ClearDungeon(answer.returnData);
                                });
    Settle();
    // OpenGiftBox presses a button of the town's view, so no ride may end in another scene.
    GoTo("TownScene");
    return true;
}

bool RandomPlayer::RideTomb()
{
    DungeonController controller;
    // A ticket is used if there is one. The price in crystals matters only without it, and the
    // choice made here is passed on to StartTombGame.
    const bool withCrystals = !Holds(TypeCurrency::ThombTicket);
    if (!controller.IsTombOpen() || (withCrystals && !Holds(TypeCurrency::Crystal, controller.GetTombStartCrystal())))
        return false;

    // The callbacks of this method refer to its locals, so each request is settled before the
    // method goes on or returns.
    NetTask<EnterTombReqPacket, EnterTombResPacket>().Request(
        {}, [&](const EnterTombResPacket& answer) { controller.SetTombData(answer.returnData.currentTombData); });
    Settle();
    // Bound by reference, so the reads after each Settle see the present state and not a copy from
    // before the answers.
    const DungeonManager& progress = DungeonManager::Instance();
    // A current_level of 0 means that a level has to be selected before a floor can be;
    // final_level is the one asked for.
    if (progress.TombData().current_level == 0) {
        SelectTombLevelPacket request;
        request.requestData.tombLevel = progress.TombData().final_level;
        NetTask<SelectTombLevelPacket, SelectTombLevelResPacket>().Request(
            request, [&](const SelectTombLevelResPacket& answer) {
                controller.SetTombData(*answer.returnData.selectedTombData);
            });
        Settle();
    }

    // The highest floor that is open.
    int floor = 0;
    // The first row is taken whatever its state, and each later open row replaces it. With rows 1,
    // 2 and 3 of which 1 and 2 are open, the result is 2; with none open it is 1. This relies on
    // the table listing the floors upwards.
    for (const TombInfoTableInfo* row : TombInfoTableLoader::Instance().Select(progress.SelectedTombNum))
        if (floor == 0 || progress.GetTombData(row->idNum)->IsOpen())
            floor = row->idNum;

    IngameDungeonContoller::SetGameType(InGameType::Tomb);
    IngameDungeonContoller::SetSelectedDungeonID(floor);
    GoTo("Empty");
    controller.StartTombGame(floor, {}, withCrystals);
    Settle();
    controller.EndTombGame(Below(4) ? DungeonController::Won : DungeonController::Lost,
                           [&](const EndTombGameResPacket& answer) {
                               if (answer.returnData.clearedTombId != 0)
                                   controller.ClearTomb(answer.returnData.clearedTombId);
                           });
    Settle();
    GoTo("TownScene");
    return true;
}

bool RandomPlayer::LevelHero()
{
    const auto stage = Any(DungeonManager::Instance().GetClearDungeonDataList(), [](const DungeonData& each) {
        const StageInfoTableInfo& row = *StageInfoTableLoader::Instance().GetInfo(each.IdNum());
        // Level 1 costs the first item and the first sum of hearts, level 2 the second of both. A
        // hero at another level fails both tests and is never chosen.
        if (each.DungeonLevel() == 1)
            return Holds(row.iToLvUpItem1) && Holds(TypeCurrency::Heart, row.iToLvUpPoint1);
        return each.DungeonLevel() == 2 && Holds(row.iToLvUpItem2) && Holds(TypeCurrency::Heart, row.iToLvUpPoint2);
    });
    if (stage)
        DungeonController().UpgradeStage(stage->IdNum(), {});
    return stage.has_value();
}

bool RandomPlayer::RaiseAbility()
{
    // Gives 1 to 4; the value 0 is never drawn.
    const auto ability = static_cast<CharLevelUpType>(1 + Below(4));
    if (CharController().CharPossibleLevelUp(ability) != MVError::Success)
        return false;
    CharController().UpgradeMerchat({}, ability);
    return true;
}

bool RandomPlayer::Craft()
{
    // The draw is among the recipes that the controller accepts now, so false means that none can
    // be made.
    const auto recipe = Any(CraftTableLoader::Instance().ToList(), [](const CraftTableInfo& row) {
        return ForgeController().CreatePossible(row.ID) == MVError::Success;
    });
    if (recipe)
        ForgeController().MakeItem(recipe->ID, {});
    return recipe.has_value();
}

bool RandomPlayer::Sell()
{
    // Stacks of one or two are kept until the inventory is full; then every stack may be drawn.
    const auto item = Any(InventoryManager::Instance().Select(InventoryController::Goods),
                          [](const ItemData* each) { return each->Count() > 2 || InventoryController().IsFull(); });
    // From a stack of 5 it sells 1 to 5 pieces, so the whole stack may go but never more.
    if (item)
        InventoryController().OnSellItem((*item)->IdNum(), 1 + Below((*item)->Count()), (*item)->Uid(), {});
    return item.has_value();
}

bool RandomPlayer::EnlargeInventory()
{
    if (InventoryController().UpgradePossible() != MVError::Success)
        return false;
    InventoryController().UpgradeLevel({});
    return true;
}

bool RandomPlayer::Buy()
{
    ShopController shop;
    const ShopType tab =
        std::array{ShopType::ARTIFACT, ShopType::GOLD, ShopType::POTION}[static_cast<std::size_t>(Below(3))];
    // A ticket is enough for the artifact box, even if the currency would not cover its price.
    const auto product = Any(shop.GetShopSlotData(tab), [&](const ShopGemUIData& each) {
        const bool byTicket =
            each.ProductID == static_cast<int>(GambleType::ArtifactBox) && Holds(TypeCurrency::ArtifactTicket);
        return byTicket || shop.IsEnoughCurrency(each) == MVError::Success;
    });
    if (!product || (tab == ShopType::ARTIFACT && !ArtifactController().IsSlotOpen(0)))
        return false;
    // The callback makes a controller of its own, because the local one is gone once this method
    // has returned and Act settles.
    if (tab == ShopType::ARTIFACT)
        shop.PurchaseArtifact(*product, [] { ShopController().ClearNewArtifact(); });
    else
        shop.Purchase(*product, {});
    return true;
}

bool RandomPlayer::OpenFreeBox()
{
    // Compared with the clock, so the value is taken as the moment when the box is due and not as
    // the seconds left.
    if (!ArtifactController().IsSlotOpen(0) || CharController().NextHumbleBoxRemainSec() > Time::Real())
        return false;
    ShopController().TryFreeGambleTask([](int) { ShopController().ClearNewArtifact(); });
    return true;
}

bool RandomPlayer::OpenGiftBox()
{
    // The free box goes first. If it can't be had, isFree is false and the second question below
    // is about the paid one.
    const bool isFree = ShopController().CanOpenGiftBox(true);
    if (!DungeonController().isGiftBoxOn() || !ShopController().CanOpenGiftBox(isFree))
        return false;
    if (isFree) {
        // By the hub's own button, since it is the hub that winds the ticket's timer up again.
        MonoPopupBehaviour::PopAll();
        pilot::Target::Require("TownMainView.btnGiftBox").GetObject().Get<Button>()->OnClick();
    } else {
        ShopController().PurchaseGiftBox(false, {});
    }
    return true;
}

bool RandomPlayer::ChangeArtifactSlot()
{
    ArtifactController artifacts;
    if (!artifacts.IsSlotOpen(0))
        return false;
    const ArtifactEquipType set = Below(2) ? ArtifactEquipType::NORMAL : ArtifactEquipType::TOMB;
    // Sent before the slot is looked at, so the set may change even when the rest comes to
    // nothing.
    artifacts.ToggleArtifactType(set, {});

    const int slot = Below(artifacts.SlotCount());
    const auto spare =
        Any(artifacts.GetAcquiredArtifactData(), [set](const ArtifactData* each) { return !each->IsEquip(set); });
    // A closed slot is opened, a filled one is emptied, and an empty one gets an artifact not yet
    // worn in this set. An empty slot without a spare stays as it is, but still counts as acted,
    // because of the toggle.
    if (!artifacts.IsSlotOpen(slot)) {
        if (artifacts.IsEnoughSlotOpen(slot) != MVError::Success)
            return false;
        artifacts.SlotOpen(slot);
    } else if (artifacts.GetSlotData(slot).IsEquip()) {
        artifacts.UnEquipArtifact(slot, {});
    } else if (spare) {
        artifacts.EquipArtifact((*spare)->IdNum(), slot, {});
    }
    return true;
}

bool RandomPlayer::LevelArtifact()
{
    ArtifactController artifacts;
    const auto artifact = Any(artifacts.GetAcquiredArtifactData(), [&](const ArtifactData* each) {
        return artifacts.LevelUpPossible(each->IdNum()) == MVError::Success;
    });
    if (artifact)
        artifacts.ArtifactLevelUp((*artifact)->IdNum(), {});
    return artifact.has_value();
}

bool RandomPlayer::HandInMainQuest()
{
    if (!QuestController().IsMainQuestAllClear())
        return false;
    // The second step waits for the answer to the first, so it runs while Act settles.
    QuestController().ClearMainQuest([](bool) { QuestController().CompleteMainQuest(); });
    return true;
}

bool RandomPlayer::WorkOnSubQuest()
{
    QuestController quests;
    const auto entry = Any(quests.GetSummaryInfo().SubQuestList,
                           [](const QuestSummarySubUIData& each) { return each.State == SubQuestState::Active; });
    // A finished quest is always handed in. An unfinished one is given up one time in six;
    // otherwise, and when none is active, the list is refreshed.
    if (entry && entry->IsClear)
        quests.CompleteSubQuest(entry->UID, {});
    else if (entry && Below(6) == 0)
        quests.GiveupSubQuest(entry->UID, {});
    else
        quests.RefreshSubQuestData({});
    return true;
}

bool RandomPlayer::CollectMail()
{
    PostController post;
    // The time stamp must lie ahead of the clock, so it works as the end of the mail's life.
    // Without such a mail the list is fetched anew; otherwise one time in three everything is
    // received at once.
    const auto mail = Any(post.GetPostUIDic(),
                          [](const PostUIData& each) { return static_cast<double>(each.TimeStamp) > Time::Real(); });
    if (!mail)
        post.RefreshPost({});
    else if (Below(3) == 0)
        post.ReceiveAllPost({});
    else
        post.ReceivePost(*mail, {});
    return true;
}
