/*
 * Sends the player's quest actions to the server and applies the answers to the QuestManager and
 * the inventory. An operation stores its callback in a member, sends a packet and runs the
 * callback from the answer's handler, so only one operation of a kind should be under way at a
 * time. For sub quests the handlers change the records, except that a renewal drops its record
 * when it is sent. The main quest's handlers change no record: CompleteMainQuest does that later,
 * when the screen calls it.
 */
#include "gamestate/quests/QuestController.h"

#include "engine/core/Time.h"
#include "foundation/resources/DataFault.h"
#include "foundation/tables/HeroIconTable.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/inventory/InventoryManager.h"
#include "serverlink/NetTask.h"

#include <fmt/format.h>

#include <limits>

using namespace MV::Table;

namespace {

// The values of GetSubQuestDataReqData::type.
constexpr int NewSubQuest = 1;
constexpr int RenewedSubQuest = 2;

} // namespace

std::string QuestController::GetHeroName(int heroId) const
{
    const HeroIconTableInfo* hero = HeroIconTableLoader::Instance().GetInfo(heroId);
    return hero ? hero->HeroName() : "";
}

std::optional<MainQuestUIData> QuestController::GetMainQuestInfo() const
{
    if (const MainQuestData* quest = Quests().MainQuest())
        return MainQuestUIData(*quest);
    return std::nullopt;
}

bool QuestController::IsMainQuestAllClear() const
{
    const MainQuestData* quest = Quests().MainQuest();
    return quest && quest->IsAllClear();
}

bool QuestController::IsQuestDataClear(int id) const
{
    const MainQuestData* quest = Quests().MainQuest();
    if (!quest)
        return false;
    // The match is by RequestID alone, whatever the type, so for the kinds that keep their target
    // there, the id is that target. FindBy points at the owning pointer, hence the two
    // dereferences below.
    const auto* requirement = FindBy(quest->RequestDataList(), id, &QuestData::RequestID);
    return requirement && (*requirement)->IsClear();
}

int QuestController::GetQuestOrder(int idNum) const
{
    const MainQuestTableInfo* row = MainQuestTableLoader::Instance().GetInfo(idNum);
    return row ? row->iOrder : 0;
}

void QuestController::ClearMainQuest(Action<bool> callback)
{
    OnCompletePopUp = std::move(callback);
    ClearMainQuestReqPacket request;
    request.requestData.mainQuestId = Quests().MainQuestID();
    SendCommand(*this, request, &QuestController::OnClearMainQuestSuccess);
}

void QuestController::OnClearMainQuestSuccess(const ClearMainQuestResPacket&)
{
    // The handler takes nothing from the first answer. Whether the line is finished comes from
    // this second request.
    SendCommand(*this, GetMainQuestReqPacket(), &QuestController::OnGetMainQuestSuccess);
}

void QuestController::OnGetMainQuestSuccess(const GetMainQuestResPacket& answer)
{
    // The manager still holds the quest that was handed in, because only CompleteMainQuest moves
    // on. If its requirements are not met here, or there is no main quest, the callback does not
    // run.
    if (IsMainQuestAllClear())
        OnCompletePopUp(answer.returnData.mainQuestData.cleared == 1);
}

bool QuestController::CompleteMainQuest() const
{
    const MainQuestData* quest = Quests().MainQuest();
    if (!quest)
        return false;
    // Everything that reads `quest` has to come before SetMainQuest below, which destroys the
    // record that it points to.
    for (const RewardData& reward : quest->RewardDataList())
        reward.RewardingItem();
    for (const auto& requirement : quest->RequestDataList()) {
        // Only this kind uses its items up. ItemIsInInvenCheck merely looks for one, so its item
        // stays in the inventory.
        if (requirement->Type() == QuestType::RequestItem)
            InventoryManager::Instance().Remove(requirement->RequestID(), requirement->RequestValue());
        requirement->Clear();
    }
    // A login makes baselines for every stage cleared during this quest, asked for or not. Left in place, they would
    // credit those clears to a later quest, which the server would then refuse.
    Quests().RemoveAllClonePairs();

    // The order is read while the old quest is still current. A quest of order 7 leads to
    // Select(8); after the last one there is no row, so the id becomes 0 and the line ends. The
    // comparison keeps order + 1 from overflowing.
    const int order = GetCurrentQuestOrder();
    const MainQuestTableInfo* next =
        order < std::numeric_limits<int>::max() ? MainQuestTableLoader::Instance().Select(order + 1) : nullptr;
    // Making the next quest sets its baselines, and ClonePair keeps one that exists, so the old
    // ones must be gone by now.
    Quests().SetMainQuest(next ? next->IDNum : 0);
    return true;
}

SubQuestUIData QuestController::GetSubQuestInfo(int uid) const
{
    const SubQuestData* quest = Quests().GetSubQuest(uid);
    return quest ? SubQuestUIData(*quest) : SubQuestUIData();
}

int QuestController::GetSubQuestStep(int uid) const
{
    const SubQuestData* quest = Quests().GetSubQuest(uid);
    return quest ? quest->QuestStep() : 0;
}

bool QuestController::IsLastSubQuest(int uid) const
{
    const SubQuestData* quest = Quests().GetSubQuest(uid);
    return quest && quest->QuestStep() >= quest->QuestMemberCount();
}

int QuestController::GetSubQuestStepMax(int idNum) const
{
    const SubQuestGroupInfo* group = SubQuestGroupTableLoader::Instance().GetInfo(idNum);
    // Unused places in the group hold 0: the ids 11, 12, 0, 0 make two steps.
    return group ? static_cast<int>(std::ranges::count_if(group->subQuests, [](int id) { return id != 0; })) : 0;
}

void QuestController::RefreshSubQuestData(Action<> callback)
{
    OnCompleteGetSubQuest = std::move(callback);
    const int slots = OpenSlots();
    const std::span<const SubQuestData> held = Quests().SubQuestList();
    for (int slot = 0; slot < slots; ++slot) {
        // With 4 slots and 2 sub quests, neither of them due, slots 2 and 3 each send a request.
        // If all slots are taken and none is due, nothing is sent and the callback does not run.
        if (slot >= std::ssize(held)) {
            GetSubQuestDataReqPacket request;
            request.requestData.type = NewSubQuest;
            SendCommand(*this, request, &QuestController::OnGetSubQuestSuccess);
        } else if (held[slot].IsRenewable()) {
            // Renew erases from the list that `held` views, so the loop must not go on after it.
            // Empty slots behind this one wait for another refresh.
            Renew(held[slot]);
            return;
        }
    }
}

int QuestController::OpenSlots()
{
    // The corner has a spot for each slot that the table can open; a count past them would ask the server for side
    // quests without end.
    constexpr int MostSlots = 4;
    const int stageNum = DungeonManager::Instance().GetLastClearDungeonID();
    const int slots = SubQuestSlotTableLoader::Instance().GetSlotNum(stageNum);
    if (slots >= 0 && slots <= MostSlots)
        return slots;
    DataFault::Report(SubQuestSlotTableInfo::File,
                      fmt::format("{} side-quest slots open after stage {}, not 0 to {}", slots, stageNum, MostSlots));
    return 0;
}

void QuestController::RefreshSubQuestData(const QuestSummarySubUIData& entry, Action<> callback)
{
    OnCompleteGetSubQuest = std::move(callback);
    if (Time::Real() < entry.RenewTime)
        return;
    // The entry is a screen's copy, so the record is looked up again; it may have left the list
    // since.
    if (const SubQuestData* quest = Quests().GetSubQuest(entry.UID))
        Renew(*quest);
}

// `quest` is an element of the manager's list. The request has to be filled from it before
// SubQuestRemove, after which the reference must not be used.
void QuestController::Renew(const SubQuestData& quest) const
{
    GetSubQuestDataReqPacket request;
    request.requestData = {.type = RenewedSubQuest, .subQuestUid = quest.UID(), .subQuestId = quest.IdNum()};
    SendCommand(*this, request, &QuestController::OnGetSubQuestSuccess);
    Quests().SubQuestRemove(quest.UID()); // at once, so that nobody asks for the same renewal again
}

void QuestController::OnGetSubQuestSuccess(const GetSubQuestDataResPacket& answer)
{
    const GetSubQuestDataResData& offer = answer.returnData;
    // Removing a uid that is not in the list does nothing, so this also suits a renewal, whose own
    // record Renew has already dropped.
    if (offer.canceledSubQuestData)
        Quests().SubQuestRemove(offer.canceledSubQuestData->uid);
    if (offer.subQuestData)
        Quests().SetSubQuestData(*offer.subQuestData, offer.subQuestMemberDataGroup, offer.subQuestRewardDataGroup,
                                 answer.timestamp);
    OnCompleteGetSubQuest();
}

void QuestController::CompleteSubQuest(int uid, Action<MVError> callback)
{
    const SubQuestData* quest = Quests().GetSubQuest(uid);
    if (!quest)
        return;
    const std::optional<SubQuestMemberData>& step = quest->SubQuestMember();
    // Without a current step there is nothing to hand in: no request is sent and the callback does
    // not run.
    if (!step)
        return;
    OnSubQuestComplete = std::move(callback);
    // OnClearSubQuestSuccess reads this back, so a hand-in has to be answered before the next one
    // starts.
    handedInUid = uid;
    ClearSubQuestReqPacket request;
    request.requestData = {.subQuestUid = uid, .subQuestId = quest->IdNum(), .subQuestMemberId = step->IdNum()};
    SendCommand(*this, request, &QuestController::OnClearSubQuestSuccess);
}

void QuestController::OnClearSubQuestSuccess(const ClearSubQuestResPacket& answer)
{
    const ClearSubQuestResData& step = answer.returnData;
    InventoryManager& inventory = InventoryManager::Instance();
    // The inventory is settled before the quest record changes, so the listeners told by that
    // change already see the rewards added and the used items gone.
    for (const RewardNetData& reward : step.rewardGroup)
        inventory.Add(reward.type, reward.count, reward.item_uid);
    for (const InventoryNetData& used : step.usedItemGroup)
        inventory.Remove(used.item_id, used.item_count);
    if (step.isAllSubQuestClear == 1)
        Quests().CompleteSubQuest(handedInUid);
    else
        Quests().SetSubQuestClear(handedInUid);
    OnSubQuestComplete(MVError::Success);
}

void QuestController::GiveupSubQuest(int uid, Action<MVError> callback)
{
    const SubQuestData* quest = Quests().GetSubQuest(uid);
    if (!quest)
        return;
    // The hand-in uses the same member, so giving up and handing in must not overlap either.
    OnSubQuestComplete = std::move(callback);
    CancelSubQuestReqPacket request;
    request.requestData = {.subQuestId = quest->IdNum(), .subQuestUid = uid};
    SendCommand(*this, request, &QuestController::OnCancelSubQuestSuccess);
}

void QuestController::OnCancelSubQuestSuccess(const CancelSubQuestResPacket& answer)
{
    Quests().CancelSubQuest(answer.returnData.canceledSubQuestData, answer.timestamp);
    OnSubQuestComplete(MVError::Success);
}
