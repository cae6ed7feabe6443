#pragma once

#include "foundation/tables/SubRecords.h"
#include "foundation/tables/TableLoader.h"

// The main quest line, the side quests with their slots, and the reward draws.
namespace MV::Table {

// One step of the main quest line.
struct MainQuestTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_mainquest";

    int IDNum = 0;
    int iOrder = 0;
    int iHeroNum = 0;
    std::string iDialogueSuggest;
    std::string iDialogueComplete;
    std::array<MainQuestInfo, 4> questRequest{}; // those of type None count for nothing
    std::array<int, 3> questReward{};            // reward rows; the first 0 ends the list
    FIELDS(IDNum, iOrder, iHeroNum, iDialogueSuggest, iDialogueComplete, questRequest, questReward)

    int Key() const { return IDNum; }
};

class MainQuestTableLoader : public TableLoader<MainQuestTableLoader, MainQuestTableInfo> {
public:
    // The step at this position of the line, or null.
    const MainQuestTableInfo* Select(int num) const;
};

// One draw among five weighted rewards.
struct RewardTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_rewardtable";

    int ID = 0;
    std::array<ItemPossInfo, 5> arrayItemInfo{};
    FIELDS(ID, arrayItemInfo)

    int Key() const { return ID; }
};

class RewardTableLoader : public TableLoader<RewardTableLoader, RewardTableInfo> {
public:
    // Draws one of the row's rewards; null when there is no such row.
    const ItemPossInfo* FindRewardTable(int idNum) const;
};

// The five side quests that one hero offers in a row.
struct SubQuestGroupInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_subquestgroup";

    int IDNum = 0; // also the group's weight in a draw
    int iMinStageLevel = 0;
    int iMaxStageLevel = 0;
    int iHeroNum = 0;
    int iSuccessPoint = 0;
    std::string iDialogueComplete;
    std::array<int, 5> subQuests{};
    FIELDS(IDNum, iMinStageLevel, iMaxStageLevel, iHeroNum, iSuccessPoint, iDialogueComplete, subQuests)

    int Key() const { return IDNum; }
    int GetSubQuestId(int num) const { return subQuests.at(num); }
};

class SubQuestGroupTableLoader : public TableLoader<SubQuestGroupTableLoader, SubQuestGroupInfo> {
public:
    // Draws one of the groups on offer at this stage progress; null when there is none.
    const SubQuestGroupInfo* Select(int stageNum) const;
    RowList SelectList(int stageNum) const;
};

// One step of a side quest.
struct SubQuestMemberInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_subquestmember";

    int IDNum = 0;
    std::string iDialogueBefore;
    std::string iDialogueAfter;
    ItemInfo requestItems;
    std::array<int, 2> rewIDNum{};
    FIELDS(IDNum, iDialogueBefore, iDialogueAfter, requestItems, rewIDNum)

    int Key() const { return IDNum; }
};

class SubQuestMemberTableLoader : public TableLoader<SubQuestMemberTableLoader, SubQuestMemberInfo> {};

// One side-quest slot.
struct SubQuestSlotTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_subquestslot";

    int slotNum = 0;
    int stageNum = 0; // the stage progress from which it is open
    FIELDS(slotNum, stageNum)

    int Key() const { return slotNum; }
};

class SubQuestSlotTableLoader : public TableLoader<SubQuestSlotTableLoader, SubQuestSlotTableInfo> {
public:
    // How many slots are open at this stage progress.
    int GetSlotNum(int stageNum) const;
};

} // namespace MV::Table
