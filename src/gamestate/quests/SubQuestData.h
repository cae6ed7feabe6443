#pragma once

#include "foundation/tables/QuestTables.h"
#include "gamestate/quests/QuestData.h"
#include "gamestate/quests/RewardData.h"
#include "serverlink/packets/NetData.h"

#include <optional>
#include <span>

// A sub quest in one of the QuestManager's slots: a hero's chain of steps, each of which asks for items. One that is
// over keeps its slot until it may be renewed.

// The numbers are those of the wire.
enum class SubQuestState { None, Active, Completed, GivenUp };
ENUM_NAMES(SubQuestState, None, Active, Completed, GivenUp)

// One step of the chain.
class SubQuestMemberData : public ToStringBase {
public:
    // Picks its own rewards out of those of the whole chain.
    SubQuestMemberData(const MV::Table::SubQuestMemberInfo& row, std::span<const SubQuestRewardNetData> rewards);

    int IdNum() const { return iDNum; }
    const QuestData& RequestData() const { return *request; }
    const std::vector<RewardData>& RewardDataList() const { return rewardList; }

    FIELDS(iDNum, request, rewardList)
    std::string ToString() const override { return DumpFields(*this); }

private:
    int iDNum;
    std::shared_ptr<const QuestData> request;
    std::vector<RewardData> rewardList;
};

class SubQuestData : public ToStringBase {
public:
    // `serverTime` is the moment of the answer that the records came in.
    SubQuestData(const SubQuestNetData& record, std::span<const SubQuestMemberNetData> members,
                 std::span<const SubQuestRewardNetData> rewards, std::int64_t serverTime);

    int UID() const { return uid; }
    int IdNum() const { return iDNum; } // of its group in the table
    SubQuestState State() const { return state; }
    bool IsActive() const { return state == SubQuestState::Active; }

    // Counted from 1.
    int QuestStep() const { return currentQuestStep; }
    int QuestMemberCount() const { return static_cast<int>(subQuestMemberIDList.size()); }
    // None for a sub quest that was already over when it arrived, or that the tables do not know.
    const std::optional<SubQuestMemberData>& SubQuestMember() const { return subData; }

    // For one that is over: when its slot may be renewed, on the real-time clock. For an active one: not 0 if it has
    // just arrived, a mark that this reading takes away so that the town greets the hero once.
    int LastRenewSeconds();
    void SetLastRenewSeconds(int seconds) { lastRenewSeconds = seconds; }
    bool IsRenewable() const;

    // The current step is done.
    void SetSubQuestClear();
    void Complete();
    // The wait for the renewal began `secondsAgo`.
    void GiveUp(int secondsAgo);

    FIELDS(uid, iDNum, subData, currentQuestStep, lastRenewSeconds, subQuestMemberIDList, state, rewardNetDatas)
    std::string ToString() const override { return DumpFields(*this); }

private:
    void Resume(std::span<const SubQuestMemberNetData> members);
    void BuildMember();

    int uid;
    int iDNum;
    std::optional<SubQuestMemberData> subData;
    int currentQuestStep = 1;
    int lastRenewSeconds = 0;
    std::vector<int> subQuestMemberIDList;
    SubQuestState state;
    std::vector<SubQuestRewardNetData> rewardNetDatas;
};
