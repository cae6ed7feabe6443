/*
 * Carries sub quests from the draw to their replacement. GetSubQuest fills a free slot or replaces
 * an ended quest, and the rewards of all steps are drawn at that moment. ClearSubQuest then takes
 * the steps in order, and CancelSubQuest gives up the rest. An ended quest stays in the player's
 * list without steps and keeps its slot until it is renewed. The last cleared stage decides how
 * many slots are open and which groups can be drawn.
 */
#include "standin/server/rules/SubQuestRules.h"

#include "standin/server/rules/Holdings.h"
#include "standin/server/rules/MainQuestRules.h"
#include "standin/server/rules/StageRules.h"

#include <algorithm>

namespace standin {

using enum NetErrorCode;

namespace {

using Group = MV::Table::SubQuestGroupInfo;

constexpr int NewQuest = 1;
constexpr int Renewal = 2;

int OpenSlotCount(const Turn& turn)
{
    constexpr int AllSlots = 4;
    const int progress = LastClearedStageId(turn);
    for (const auto& slot : turn.tables.subQuestSlots.ToList()) {
        // The first slot that needs a later stage closes itself and all after it, so the rows must
        // be in slot order. If slot 3 is the first one out of reach, 2 slots are open.
        if (slot.stageNum > progress)
            return slot.slotNum - 1;
    }
    return AllSlots;
}

// The uid finds the quest, and the group id must agree with it. The iterator lets GetSubQuest
// erase the quest.
std::vector<SubQuest>::iterator HeldQuest(Player& player, int uid, int groupId)
{
    const auto quest = std::ranges::find(player.subQuests, uid, &SubQuest::uid);
    Require(quest != player.subQuests.end() && quest->groupId == groupId, INVALID_DATA, "no such sub quest");
    return quest;
}

// The reference points into the player's list, so it holds only until a quest is added or erased.
SubQuest& ActiveQuest(Player& player, int uid, int groupId)
{
    SubQuest& quest = *HeldQuest(player, uid, groupId);
    Require(quest.state == SubQuestState::Active, NOT_ENOUGH_CONDITION, "the sub quest has ended");
    return quest;
}

// Callers must read the steps and rewards before this, as they are gone afterwards. Without steps
// the ended quest no longer blocks groups in SharesAStep. The time set here is where the wait for
// a renewal starts.
void End(SubQuest& quest, SubQuestState state, Millis now)
{
    quest.state = state;
    quest.stateSince = now;
    quest.steps.clear();
}

// The client tells the steps of all its quests apart by their ids alone, so no step may be held twice.
bool SharesAStep(const Player& player, const Group& group)
{
    return std::ranges::any_of(player.subQuests, [&](const SubQuest& quest) {
        return std::ranges::any_of(quest.steps, [&](const SubQuestStep& step) {
            // A group's unused places hold 0, which matches nothing here because MakeQuest creates
            // no step with id 0.
            return std::ranges::count(group.subQuests, step.memberId) != 0;
        });
    });
}

// The group that has just ended comes again only when there is no other.
const Group* DrawGroup(Turn& turn, int endedGroupId)
{
    const int progress = LastClearedStageId(turn);
    const auto drawWithout = [&](int excludedId) {
        return turn.dice.Pick(turn.tables.subQuestGroups.ToList(), [&](const Group& group) {
            // Both ends of the range count: a group for stages 3 to 8 is still on offer at 8.
            const bool onOffer = group.iMinStageLevel <= progress && progress <= group.iMaxStageLevel &&
                                 group.IDNum != excludedId && !SharesAStep(turn.player, group);
            // With groups 10 and 30 on offer, the second comes three times as often as the first.
            return onOffer ? group.IDNum : 0; // a group's id is also its weight
        });
    };
    const Group* group = drawWithout(endedGroupId);
    // Excluding 0 excludes nothing, since a group with that id would have no weight anyway. The
    // result is null if no group at all is on offer.
    return group ? group : drawWithout(0);
}

SubQuest MakeQuest(Turn& turn, const Group& group)
{
    SubQuest quest{.uid = turn.player.NewUid(), .groupId = group.IDNum, .stateSince = turn.now, .steps = {}};
    for (const int memberId : group.subQuests) {
        // The first 0 ends the list of steps.
        if (memberId == 0)
            break;
        SubQuestStep& step = quest.steps.emplace_back();
        step.memberId = memberId;
        // Drawn now and stored, so that the client can be told the rewards in advance and
        // ClearSubQuest pays exactly those. Quests and rewards take their uids from the same
        // source.
        for (const Goods& goods : DrawRewards(turn, Row(turn.tables.subQuestMembers, memberId).rewIDNum))
            step.rewards.push_back({turn.player.NewUid(), goods});
    }
    return quest;
}

} // namespace

GetSubQuestDataResData GetSubQuest(Turn& turn, const GetSubQuestDataReqData& request)
{
    auto& quests = turn.player.subQuests;
    GetSubQuestDataResData answer;
    if (request.type == Renewal) {
        const auto ended = HeldQuest(turn.player, request.subQuestUid, request.subQuestId);
        Require(ended->state != SubQuestState::Active, NOT_ENOUGH_CONDITION, "the sub quest has not ended");
        // Only a quest that was given up makes the slot wait; a completed one can be renewed at
        // once.
        const Millis wait =
            ended->state == SubQuestState::GivenUp ? turn.tables.Constants().refreshQuestSec * Second : 0;
        // With a wait of 600 seconds, a request is accepted from 598 seconds after the end.
        Require(turn.now + ClockGrace >= ended->stateSince + wait, NOT_ENOUGH_CONDITION, "the slot is still waiting");
        // Recorded before the erase, which makes the iterator invalid.
        answer.canceledSubQuestData = SubQuestRecord(*ended);
        quests.erase(ended);
    } else {
        Require(request.type == NewQuest, INVALID_DATA, "a sub quest is new or renewed");
        // Ended quests count as well, because they hold their slots until renewed.
        Require(std::ssize(quests) < OpenSlotCount(turn), ALREADY_FULL, "no slot is free");
    }

    // With nothing on offer the command still succeeds: the answer carries no new quest, and a
    // renewed slot is left free.
    if (const Group* group = DrawGroup(turn, request.subQuestId)) {
        const SubQuest& quest = quests.emplace_back(MakeQuest(turn, *group));
        answer.subQuestData = SubQuestRecord(quest);
        AppendStepRecords(quest, answer.subQuestMemberDataGroup, answer.subQuestRewardDataGroup);
    }
    return answer;
}

ClearSubQuestResData ClearSubQuest(Turn& turn, const ClearSubQuestReqData& request)
{
    SubQuest& quest = ActiveQuest(turn.player, request.subQuestUid, request.subQuestId);
    // The current step is the first one not done, which forces the steps to be handed in by order.
    const auto step = std::ranges::find(quest.steps, false, &SubQuestStep::done);
    Require(step != quest.steps.end() && step->memberId == request.subQuestMemberId, NOT_ENOUGH_CONDITION,
            "that is not the current step");
    const auto& asked = Row(turn.tables.subQuestMembers, step->memberId).requestItems;
    // Checked before the rewards are granted, so that they cannot supply what the step asks for,
    // although the payment comes last.
    Require(Held(turn.player, asked.idNum) >= asked.count, LACK_MATERIAL, "the step asks for more");

    ClearSubQuestResData answer;
    const auto reward = [&](Goods goods) {
        Grant(turn, goods);
        answer.rewardGroup.push_back({.item_uid = goods.id, .type = goods.id, .count = goods.count});
    };
    // Takes the rewards out of the step, so that neither a later cancel nor AppendStepRecords
    // lists them again.
    for (const SubQuestReward& stepReward : std::exchange(step->rewards, {})) {
        reward(stepReward.goods);
        answer.removedSubQuestRewardUidGroup.push_back(stepReward.uid);
    }
    step->done = true;
    answer.clearedSubQuestMemberData = {.id = step->memberId, .cleared = 1};
    if (std::next(step) == quest.steps.end()) {
        reward({item::Heart, Row(turn.tables.subQuestGroups, quest.groupId).iSuccessPoint});
        // This destroys the step, so nothing below may use it. What was asked is still readable,
        // as it belongs to the table.
        End(quest, SubQuestState::Completed, turn.now);
        answer.isAllSubQuestClear = 1;
    }
    // After the rewards, as in the client: the order shows when a stack is at its limit.
    if (asked.idNum != 0) {
        Pay(turn, {asked.idNum, asked.count});
        answer.usedItemGroup.push_back(StackRecord({asked.idNum, asked.count}));
    }
    return answer;
}

CancelSubQuestResData CancelSubQuest(Turn& turn, const CancelSubQuestReqData& request)
{
    SubQuest& quest = ActiveQuest(turn.player, request.subQuestUid, request.subQuestId);
    CancelSubQuestResData answer;
    for (const SubQuestStep& step : quest.steps) {
        answer.removedSubQuestMemberIdGroup.push_back(step.memberId);
        for (const SubQuestReward& reward : step.rewards)
            answer.removedSubQuestRewardUidGroup.push_back(reward.uid);
    }
    // Comes after the loop, which needs the steps, and before the record, which must show the new
    // state and time.
    End(quest, SubQuestState::GivenUp, turn.now);
    answer.canceledSubQuestData = SubQuestRecord(quest);
    return answer;
}

SubQuestNetData SubQuestRecord(const SubQuest& quest)
{
    return {.uid = quest.uid,
            .quest_id = quest.groupId,
            .state = static_cast<int>(quest.state),
            .state_timestamp = static_cast<int>(quest.stateSince / Second)};
}

// Adds to the lists without clearing them, so one pair can collect several quests. A finished step
// appears without rewards, and an ended quest adds nothing.
void AppendStepRecords(const SubQuest& quest, std::vector<SubQuestMemberNetData>& members,
                       std::vector<SubQuestRewardNetData>& rewards)
{
    for (const SubQuestStep& step : quest.steps) {
        members.push_back({.id = step.memberId, .cleared = step.done});
        for (const SubQuestReward& reward : step.rewards)
            rewards.push_back({reward.uid, step.memberId, reward.goods.id, reward.goods.count});
    }
}

} // namespace standin
