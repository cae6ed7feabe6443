/*
 * Copies quest records into plain values for the screens, joining the state of the requirements
 * with hero and dialogue numbers from the tables. The copies are snapshots: whether a requirement
 * is met is asked once, on construction, so a screen has to build them anew after a change. A row
 * that is not found leaves its fields at their defaults.
 */
#include "gamestate/quests/QuestUIData.h"

#include "foundation/tables/ItemTables.h"
#include "gamestate/common/Lookup.h"

using namespace MV::Table;

QuestUIData::QuestUIData(const QuestData& requirement)
    : Type(requirement.Type()), RequestID(requirement.RequestID()), RequestValue(requirement.RequestValue()),
      IsClear(requirement.IsClear()), CurState(requirement.GetCurrentState())
{}

MainQuestUIData::MainQuestUIData(const MainQuestTableInfo& row)
    : IdNum(row.IDNum), Order(row.iOrder), HeroNum(row.iHeroNum), DialogueSuggest(row.iDialogueSuggest),
      DialogueComplete(row.iDialogueComplete)
{}

MainQuestUIData::MainQuestUIData(const MainQuestData& quest)
{
    // A row that has gone leaves its fields empty; the record's own parts are still shown.
    if (const MainQuestTableInfo* row = MainQuestTableLoader::Instance().GetInfo(quest.QuestID()))
        *this = MainQuestUIData(*row);
    // These come after the assignment above, which replaces the whole object and would wipe them.
    IdNum = quest.QuestID();
    for (const auto& requirement : quest.RequestDataList())
        RequestList.emplace_back(*requirement);
    RewardList = quest.RewardDataList();
}

SubQuestMemberUIData::SubQuestMemberUIData(const SubQuestMemberData& member) : RewardItems(member.RewardDataList())
{
    if (const SubQuestMemberInfo* row = SubQuestMemberTableLoader::Instance().GetInfo(member.IdNum())) {
        IdNum = row->IDNum;
        DialogueSuggest = row->iDialogueBefore;
        DialogueComplete = row->iDialogueAfter;
    }
    // A RequestID of 0 means that the step asks for no item, so the list stays empty.
    if (member.RequestData().RequestID() != 0)
        RequestItems.emplace_back(member.RequestData());
}

bool SubQuestMemberUIData::IsAllClear() const
{
    // all_of is true for an empty list, so a step that asks for nothing counts as met. The test of
    // IdNum keeps a record without a step from passing the same way.
    return IdNum != 0 && std::ranges::all_of(RequestItems, &QuestUIData::IsClear);
}

SubQuestUIData::SubQuestUIData(const SubQuestData& quest)
{
    if (const SubQuestGroupInfo* group = SubQuestGroupTableLoader::Instance().GetInfo(quest.IdNum())) {
        IdNum = group->IDNum;
        HeroNum = group->iHeroNum;
        SuccessPoint = group->iSuccessPoint;
        DialogueComplete = group->iDialogueComplete;
    }
    if (const auto& member = quest.SubQuestMember())
        QuestMember = SubQuestMemberUIData(*member);
}

QuestSummarySubUIData::QuestSummarySubUIData(SubQuestData& quest)
    : MaxStep(quest.QuestMemberCount()), CurStep(quest.QuestStep()), RenewTime(quest.LastRenewSeconds()),
      State(quest.State()), UID(quest.UID())
{
    const SubQuestUIData shown(quest);
    IsClear = shown.QuestMember.IsAllClear();
    // A sub quest that is not active keeps its step, time and state, but gets no picture or item
    // name.
    if (!quest.IsActive())
        return;
    TextureName = std::to_string(shown.HeroNum);
    if (!shown.QuestMember.RequestItems.empty())
        RequestItemName = RowOf<ItemTableLoader>(shown.QuestMember.RequestItems.front().RequestID).strResName;
}

QuestSummaryUIData::QuestSummaryUIData(const MainQuestData* mainQuest, std::span<SubQuestData> subQuests)
{
    // Without a main quest its fields keep their defaults, and the sub quests are still listed.
    if (mainQuest) {
        MainQuestClear = mainQuest->IsAllClear();
        MainQuestTextureName = std::to_string(mainQuest->HeroID());
    }
    SubQuestList = DescribeAll<QuestSummarySubUIData>(subQuests);
}
