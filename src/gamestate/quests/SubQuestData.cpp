/*
 * Builds a sub quest from the server's records and moves it through its states. For an active one,
 * the number of cleared steps picks the table row and the rewards of the current step, and each
 * further cleared step rebuilds them. One that is over carries the second from which its slot may
 * be renewed. The rewards of the whole chain are kept, because later steps pick theirs from them.
 */
#include "gamestate/quests/SubQuestData.h"

#include "engine/core/Capped.h"
#include "engine/core/Time.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/resources/DataFault.h"
#include "gamestate/common/Lookup.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

using namespace MV::Table;

namespace {

// Rounding up keeps the client from asking for a renewal before the server allows it.
int NextRealSecond()
{
    // At 12.3 seconds this gives 13, and so does exactly 12.
    return static_cast<int>(Time::Real()) + 1;
}

} // namespace

SubQuestMemberData::SubQuestMemberData(const SubQuestMemberInfo& row, std::span<const SubQuestRewardNetData> rewards)
    : iDNum(row.IDNum), request(QuestFactory::Create(row.requestItems))
{
    // The record's reward_type becomes the id of the reward, so its range decides what is granted.
    for (const SubQuestRewardNetData& reward : rewards)
        if (reward.subquest_member_id == iDNum && reward.reward_type != 0 && reward.reward_count > 0)
            rewardList.emplace_back(reward.reward_type, reward.reward_count, reward.uid);
}

SubQuestData::SubQuestData(const SubQuestNetData& record, std::span<const SubQuestMemberNetData> members,
                           std::span<const SubQuestRewardNetData> rewards, std::int64_t serverTime)
    : uid(record.uid), iDNum(record.quest_id), state(static_cast<SubQuestState>(record.state)),
      rewardNetDatas(rewards.begin(), rewards.end())
{
    switch (state) {
    case SubQuestState::Active: Resume(members); break;
    case SubQuestState::Completed: Complete(); break;
    case SubQuestState::GivenUp: GiveUp(CappedDifference(serverTime, record.state_timestamp)); break;
    default: break;
    }
}

int SubQuestData::LastRenewSeconds()
{
    return IsActive() ? std::exchange(lastRenewSeconds, 0) : lastRenewSeconds;
}

bool SubQuestData::IsRenewable() const
{
    return !IsActive() && Time::Real() >= lastRenewSeconds;
}

void SubQuestData::SetSubQuestClear()
{
    // After the last step the counter stands one past the chain, and subData keeps that last step.
    ++currentQuestStep;
    BuildMember();
}

void SubQuestData::Complete()
{
    state = SubQuestState::Completed;
    lastRenewSeconds = NextRealSecond();
}

void SubQuestData::GiveUp(int secondsAgo)
{
    state = SubQuestState::GivenUp;
    // At second 1000.4, with a wait of 600 that began 200 seconds ago, this is 1001 + 600 - 200 =
    // 1401.
    lastRenewSeconds =
        CappedDifference(CappedSum(NextRealSecond(), ConfigManager::Instance().Option()->refreshQuestSec), secondsAgo);
}

void SubQuestData::Resume(std::span<const SubQuestMemberNetData> members)
{
    const SubQuestGroupInfo* group = SubQuestGroupTableLoader::Instance().GetInfo(iDNum);
    if (!group)
        return;
    // The steps are the ids before the first 0. A chain without any could never be handed in, and an id after a 0
    // would be counted by the step bar but never asked for.
    const auto& steps = group->subQuests;
    const auto end = std::ranges::find(steps, 0);
    if (end == steps.begin() || std::any_of(end, steps.end(), [](int id) { return id != 0; }))
        DataFault::Report(SubQuestGroupInfo::File,
                          fmt::format("side quest {} has no steps, or a step after a 0", iDNum));
    for (const int memberId : group->subQuests) {
        if (memberId == 0)
            break;
        // Cleared steps are counted, not located, so they must be cleared in the order of the
        // chain. With steps 11, 12 and 13, of which 11 is cleared, the counter goes from 1 to 2
        // and the current step is 12.
        const SubQuestMemberNetData* member = FindBy(members, memberId, &SubQuestMemberNetData::id);
        if (member && member->cleared == 1)
            ++currentQuestStep;
        subQuestMemberIDList.push_back(memberId);
    }
    BuildMember();
}

void SubQuestData::BuildMember()
{
    // Covers both an empty chain and a counter past the last step, either of which would index
    // outside the list below.
    if (currentQuestStep > QuestMemberCount())
        return;
    const int memberId = subQuestMemberIDList[currentQuestStep - 1];
    // The former step is destroyed here, so no reference into it may be kept across a change of
    // step.
    subData.emplace(RowOf<SubQuestMemberTableLoader>(memberId), rewardNetDatas);
}
