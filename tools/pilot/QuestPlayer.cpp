/*
 * Finishes the current main quest through the game's own buttons, and reads the controllers and
 * the screen to choose among them. FinishQuest takes the first unmet requirement, does one piece
 * of work for it, and starts again from the quest's popup until all are met. That work may be a
 * detour: a recipe leads to its materials, and a lack of gold or of an open stage leads to a ride
 * elsewhere. Most methods expect the screen that the tap before them has opened, so the order of
 * taps matters. The journal counts what was done on the way.
 */
#include "tools/pilot/QuestPlayer.h"

#include "engine/core/Time.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/inventory/InventoryManager.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/quests/QuestController.h"
#include "tools/pilot/CarefulRider.h"
#include "tools/pilot/WayHome.h"

#include <fmt/format.h>

#include <algorithm>

namespace pilot {

namespace {

constexpr int FirstStageId = 20001;
// Bounds the loop in FinishQuest, so that a quest on which no work helps ends in a Failure.
constexpr int MostStepsForAQuest = 30;
// In seconds of the game's clock, and longer than the pilot's usual patience of 120.
constexpr double LongestWaitForEnergy = 600;
// A screen is filled in its first frames, and a page of the map takes a moment to turn.
constexpr int FramesToLook = 3;
constexpr double SecondsToTurnPage = 1;

bool IsShown(std::string_view path)
{
    const auto target = Target::Find(path);
    return target && target->IsVisible();
}

// What the game's tables hold of a stage or a recipe that the quests name.
template <class Record>
Record Known(std::optional<Record> record, std::string_view what, int id)
{
    if (!record)
        throw Failure(fmt::format("the game has no {} {}", what, id));
    return *std::move(record);
}

DungeonUIData Stage(int stageId)
{
    return Known(DungeonController().GetStageInfo(stageId), "stage", stageId);
}

bool CanEnter(int stageId)
{
    const DungeonUIData stage = Stage(stageId);
    return stage.IsOpen && !stage.IsLock;
}

// A stage counts only if it can be entered now and the item is among its listed rewards.
bool PaysNow(int stageId, int itemId)
{
    const std::vector<RewardUIData> rewards = DungeonController().GetDungeonReward(stageId).RewardList;
    return CanEnter(stageId) && std::ranges::count(rewards, itemId, &RewardUIData::IdNum) > 0;
}

} // namespace

void QuestPlayer::FinishQuest()
{
    for (int step = 0; step < MostStepsForAQuest; ++step) {
        // Opened afresh for each step, since the work of the last one has left the popup and may
        // have met more than one requirement.
        OpenQuest();
        const std::optional<MainQuestUIData> quest = QuestController().GetMainQuestInfo();
        if (!quest)
            throw Failure("there is no main quest to finish");
        const std::vector<QuestUIData>& rows = quest->RequestList;
        const auto unmet = std::ranges::find(rows, false, &QuestUIData::IsClear);
        if (unmet == rows.end()) {
            Tap("QuestNewPopup.buttonComplete");
            Tap("QuestCompletePopup.closeButton");
            // Ends in the town, once the reward's popup is closed.
            return FindWayHome(pilot);
        }
        // The row's place in the list is also its index among the slots on the screen, which
        // WorkOn needs to name the buttons.
        WorkOn(*unmet, static_cast<int>(unmet - rows.begin()));
    }
    throw Failure(fmt::format("quest {} is not met after {} steps", QuestController().GetCurrentQuestOrder(),
                              MostStepsForAQuest));
}

void QuestPlayer::OpenQuest()
{
    FindWayHome(pilot);
    Tap("QuestSummaryView.buttonSpriteCheck");
}

void QuestPlayer::WorkOn(const QuestUIData& requirement, int row)
{
    using enum QuestType;
    const auto button = [row](std::string_view field) { return fmt::format("QuestSlotBox[{}].{}", row, field); };
    const int id = requirement.RequestID;
    // An item's slot offers either the forge or the dungeons. The button that is shown decides,
    // and it must be read before the tap changes the screen.
    if (requirement.Type == RequestItem || requirement.Type == ItemIsInInvenCheck) {
        const bool isCrafted = IsShown(button("craftButton"));
        Tap(button(isCrafted ? "craftButton" : "dungeonButton"));
        return isCrafted ? Craft(id) : RideForItem(id);
    }

    // The button opens the screen that the chosen case expects, so it is tapped before the choice.
    Tap(button("dungeonMoveButton"));
    switch (requirement.Type) {
    case StageClear:
    case StageClearedFirst: return RideStage(id);
    case AnyStageClear: return RideFurthestStage();
    case UpPlayerHPLv:
    case PlayerHPLv: return RaiseAbility(CharLevelUpType::HP);
    case UpPlayerSPDLv:
    case PlayerSPDLv: return RaiseAbility(CharLevelUpType::SPEED);
    case LevelUpWorker:
    case LevelUpAnyWorker: return RaiseHero();
    case ArtifactEquipCheck: return EquipArtifact();
    case TombStageClearedFirst: return RideTombFloor(id);
    default: throw Failure("a requirement without a type is not met");
    }
}

// Expects the forge to show this recipe. When a material is short, it works on that one and
// returns without crafting the item itself; a later step of FinishQuest comes back for it. With
// two materials short, that takes at least two steps.
void QuestPlayer::Craft(int itemId)
{
    const ForgeController forge;
    const CraftItemUIData recipe = Known(forge.GetCraftItemUIData(itemId), "recipe for the item", itemId);
    for (std::size_t slot = 0; slot < recipe.Material.size(); ++slot) {
        const auto [material, needed] = std::pair(recipe.Material[slot].idNum, recipe.Material[slot].count);
        // A slot with the id 0 holds no material. Of the others, the first that falls short is
        // dealt with: 1 in stock of 3 needed stops the loop here.
        if (material == 0 || forge.Materialcount(material) >= needed)
            continue;
        Tap(fmt::format("ForgeNewView.materialList[{}]", slot));
        const bool isCrafted = IsShown("ItemDetailPopup.makeButton");
        Tap(isCrafted ? "ItemDetailPopup.makeButton" : "ItemDetailPopup.dungeonButton");
        return isCrafted ? Craft(material) : RideForItem(material);
    }
    // Asked only when no material is short, so that gold is ridden for last.
    if (forge.CreatePossible(recipe.iDnum) == MVError::NotEnoughCurrency)
        return RideForGold();
    Tap("ForgeNewView.craftButton");
    Tap("CompletePopUpView.closeButton");
    ++journal.crafts;
}

void QuestPlayer::RideForItem(int itemId)
{
    const std::vector<DungeonShortcutUIData> sources = DungeonController().GetStageListByItemReward(itemId);
    const auto source =
        std::ranges::find_if(sources, [itemId](const auto& row) { return PaysNow(row.StageID, itemId); });
    // No open stage pays the item, so it rides the furthest one instead, and the next step of
    // FinishQuest asks again.
    if (source == sources.end())
        return RideFurthestStage();
    // The rows of the box follow the list of sources, so a source's place in the list names its
    // button.
    Tap(fmt::format("DungeonShortcutBox[{}].button", source - sources.begin()));
    RideStage(source->StageID);
}

void QuestPlayer::RaiseAbility(CharLevelUpType ability)
{
    // Asked before the tap, because without the gold the popups awaited below would not be
    // reached.
    if (CharController().CharPossibleLevelUp(ability) == MVError::NotEnoughCurrency)
        return RideForGold();
    Tap(ability == CharLevelUpType::HP ? "CharInfoView.hPLvUpButton" : "CharInfoView.spdLvUpButton");
    Tap("CharLevelPopUpView.levelUpButton");
    Tap("CharLvUpCompletePopUp.closeButton");
}

void QuestPlayer::RaiseHero()
{
    // Nothing that this class does is aimed at earning hearts, so waiting or riding on is given up
    // at once.
    if (IsShown("DungeonHeroDetailView.notEnoughStarObj"))
        throw Failure("the main quests have not paid the hearts for a hero's level");
    if (IsShown("DungeonHeroDetailView.notEnoughItemObj")) {
        // The item's id is read from the screen. Crafting it is the whole step, and the hero's
        // level is raised in a later one.
        const int gift = std::stoi(pilot.Text("DungeonHeroDetailView.forgeItemNum"));
        Tap("DungeonHeroDetailView.buttonForge");
        return Craft(gift);
    }
    Tap("DungeonHeroDetailView.buttonLevelUp");
    Tap("HeroUpgradeComplete.closeButton");
}

void QuestPlayer::EquipArtifact()
{
    Tap("ArtifactSlotView[0].equipArtifactButton");
    Tap("ArtifactInventoryView.equipBtn");
    pilot.UntilGone("ArtifactInventoryView");
}

// Expects the stage's own page with its start button, whether the quest, a shortcut or the map has
// led there.
void QuestPlayer::RideStage(int stageId)
{
    if (!CanEnter(stageId)) {
        // A quest may name a stage that lies beyond the next. The player finds that out by trying it.
        Tap("WorldMapStep2.gameStartBtn");
        Tap("CommonAlertPopUp.closeButton");
        return RideFurthestStage();
    }
    const int energy = Stage(stageId).Energy;
    const double start = Time::Real();
    // The wait runs frames, so the game's clock moves on and energy can come back. Starting before
    // there is enough would not lead to the ride that follows.
    pilot.Until([energy] { return InventoryManager::Instance().Potion().Count() >= energy; }, "energy",
                LongestWaitForEnergy);
    journal.secondsWaitedForEnergy += Time::Real() - start;

    Tap("WorldMapStep2.gameStartBtn");
    Ride();
    Tap("SummaryPopUpControl.buttonGoLobby");
}

void QuestPlayer::RideTombFloor(int difficulty)
{
    // The choice of difficulty is not always shown. When it is, the buttons count from the
    // easiest, which has index 0.
    if (IsShown("TombDifficultySelect")) {
        Tap(fmt::format("TombDifficultySelect.BtnArray[{}]", difficulty - TOMB_DIFFICULTY_EASY));
        Tap("TombHelpPopup.enterBtn");
    }
    const std::vector<TombMapUIData> floors = DungeonController().GetTombUIDataList(difficulty);
    // The first floor not yet cleared: with two floors cleared, it is the slot with index 2.
    const auto next = std::ranges::find(floors, false, &TombMapUIData::isClear);
    Tap(fmt::format("TombSlot[{}].startButton", next - floors.begin()));
    Tap("TombEnterPopup.gameStartBtn");
    // It goes without the tomb's own artifacts.
    Tap("CommonAlertPopUp.closeButton");
    Ride();
    Tap("TombResultPopUp.oKBtn");
}

void QuestPlayer::RideFurthestStage()
{
    // Climbs the ids one by one and stops before the first stage that is missing or closed. With
    // 20002 and 20003 open and 20004 locked, it settles on 20003.
    int stageId = FirstStageId;
    while (DungeonController().GetStageInfo(stageId + 1) && CanEnter(stageId + 1))
        ++stageId;

    FindWayHome(pilot);
    Tap("TownMainView.btnDungeon");
    // The map opens on the dungeon last visited, and a number below 1 counts as the first page.
    // Each page has its own row of buttons: from page 1 to dungeon 3 it is
    // DungeonNavi[0].btnCenter[2].
    const int page = std::max(1, IngameDungeonContoller::LastDungeonNumber());
    if (const int dungeon = Stage(stageId).DungeonNum; dungeon != page) {
        Tap(fmt::format("DungeonNavi[{}].btnCenter[{}]", page - 1, dungeon - 1));
        pilot.Seconds(SecondsToTurnPage);
    }
    // Slots count on from the first stage across all pages, so stage 20003 has the index 2.
    Tap(fmt::format("StageHeroSlot[{}].gameEnterBtn", stageId - FirstStageId));
    RideStage(stageId);
}

void QuestPlayer::RideForGold()
{
    ++journal.runsForGold;
    RideFurthestStage();
}

void QuestPlayer::Ride()
{
    // The panel must be seen before its going is awaited. Before the scene has loaded there is no
    // panel, and the second wait alone would end at once.
    pilot.Until("DungeonScene.LoadingPanel");
    pilot.UntilGone("DungeonScene.LoadingPanel");
    pilot.Frames(FramesToLook);
    // The tutorial is paged through while it has a next button, and then closed, so that the ride
    // starts with nothing in front of it.
    while (IsShown("TutorialView"))
        Tap(IsShown("TutorialView.buttonNext") ? "TutorialView.buttonNext" : "TutorialView.closeButton");

    // A dungeon's count starts at 0, so its first attempt is number 1. It goes up before the ride,
    // and lost runs count too.
    const int attempt = ++journal.runs[IngameDungeonContoller::SelectedDungeonID()];
    const RideResult result = CarefulRider(pilot, attempt).Ride();
    journal.secondsRidden += result.seconds;
    journal.runsLost += result.won ? 0 : 1;
}

// Waits until the target is ready, and afterwards gives the new screen its first frames. The
// callers rely on this when they ask IsShown right after a tap.
void QuestPlayer::Tap(std::string_view target)
{
    pilot.Until(target);
    pilot.Tap(target);
    pilot.Frames(FramesToLook);
}

} // namespace pilot
