/*
 * Supplies the kinds of requirement and the factory that picks one by its QuestType. The counting
 * kinds compare the events since a baseline in the QuestManager with a target; the others compare
 * what a manager reports now, so what was reached before the quest can count too. Making a
 * counting kind sets its baseline, and Clear removes it at the hand-in. No result is stored, so a
 * requirement that was met can become unmet, for instance when its items are spent.
 */
#include "gamestate/quests/QuestData.h"

#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/inventory/InventoryManager.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/quests/QuestManager.h"

#include <algorithm>

using namespace MV::Table;

namespace {

// Keeps the defaults of the base, so it is never met, shows a progress of 0 and has no counter to
// stop.
class EmptyQuestData final : public QuestData {
public:
    using QuestData::QuestData;
};

// Counts the events of its own type since the quest began: for one stage, or with id 0 for all.
class CountingData : public QuestData {
public:
    CountingData(const MainQuestInfo& request, int id, int target) : QuestData(request), id(id), target(target)
    {
        // Progress starts at 0: if the counter stands at 30, the baseline is 30, and three more
        // events give a progress of 3. After a login the baseline that SetAchievementData made
        // from the server's count is already there and stays, so the progress made earlier is
        // kept.
        QuestManager::Instance().ClonePair(Type(), id, 0);
    }

    bool IsClear() const override { return Progress() >= target; }
    void Clear() const override { QuestManager::Instance().RemoveClonePair(Type(), id); }

protected:
    int Progress() const { return QuestManager::Instance().GetProgress(Type(), id); }

private:
    int id;
    int target;
};

class StageClearData final : public CountingData {
public:
    explicit StageClearData(const MainQuestInfo& request)
        : CountingData(request, request.requestID, request.requestValue)
    {}
};

class AnyStageClearData final : public CountingData {
public:
    // The target is in requestID here, since no stage is named: a requestID of 5 asks for five
    // clears of whichever stages. The counter is the shared one under id 0.
    explicit AnyStageClearData(const MainQuestInfo& request) : CountingData(request, 0, request.requestID) {}

    int GetCurrentState() const override { return Progress(); }
};

// Asks for level-ups of an ability. The highest level meets it too, or the line would end here for whoever has it.
template <CharLevelUpType Ability>
class UpPlayerLvData final : public CountingData {
public:
    explicit UpPlayerLvData(const MainQuestInfo& request) : CountingData(request, 0, request.requestValue) {}

    // A price of 0 is taken to mean that there is no further level to buy.
    bool IsClear() const override { return CountingData::IsClear() || CharController().GetLevelUpGold(Ability) == 0; }
};

using UpPlayerHPLvData = UpPlayerLvData<CharLevelUpType::HP>;
using UpPlayerSPDLvData = UpPlayerLvData<CharLevelUpType::SPEED>;

class StageClearFirstData final : public QuestData {
public:
    using QuestData::QuestData;

    // Reads the whole counter, not the progress since a baseline, so a clear from before the quest
    // meets it at once.
    bool IsClear() const override { return QuestManager::Instance().GetValue(Type(), RequestID()) > 0; }
};

class RequestItemData final : public QuestData {
public:
    using QuestData::QuestData;

    bool IsClear() const override { return InventoryManager::Instance().IsEnough(RequestID(), RequestValue()); }
};

class ItemIsInInvenCheckData final : public QuestData {
public:
    using QuestData::QuestData;

    // One item is enough, as RequestValue is not read.
    bool IsClear() const override { return InventoryManager::Instance().CountOf(RequestID()) > 0; }
};

class LevelUpWorkerData final : public QuestData {
public:
    using QuestData::QuestData;

    bool IsClear() const override
    {
        // Compares the level itself, so level-ups from before the quest count. A stage without
        // data leaves the requirement unmet.
        const DungeonData* stage = DungeonManager::Instance().GetDungeonData(RequestID());
        return stage && stage->DungeonLevel() >= RequestValue();
    }
    void Clear() const override { QuestManager::Instance().RemoveClonePair(Type(), RequestID()); }
};

class LevelUpAnyWorkerData final : public QuestData {
public:
    using QuestData::QuestData;

    bool IsClear() const override
    {
        // The target level is in RequestID, as no stage is named. With no stages in the list the
        // answer is false.
        return std::ranges::any_of(DungeonManager::Instance().GetDungeonDataList(),
                                   [this](const DungeonData& stage) { return stage.DungeonLevel() >= RequestID(); });
    }
    int GetCurrentState() const override { return QuestManager::Instance().GetProgress(Type()); }
    void Clear() const override { QuestManager::Instance().RemoveClonePair(Type()); }
};

class PlayerHPLvData final : public QuestData {
public:
    using QuestData::QuestData;

    // RequestID is the level to reach: 20 is met at level 20 or above, however long ago that was.
    // UpPlayerHPLv differs in counting the level-ups made since the quest began.
    bool IsClear() const override { return CharManager::Instance().HPLevel >= RequestID(); }
};

class PlayerSPDLvData final : public QuestData {
public:
    using QuestData::QuestData;

    bool IsClear() const override { return CharManager::Instance().SpeedLevel >= RequestID(); }
};

class ArtifactSlot final : public QuestData {
public:
    using QuestData::QuestData;

    // Only slot 0 is asked about, and neither RequestID nor RequestValue plays a part.
    bool IsClear() const override { return ArtifactManager::Instance().IsSlotEquip(0); }
};

// Asks for a floor number, of whichever difficulty the player is in.
class TombStageClear final : public QuestData {
public:
    using QuestData::QuestData;

    bool IsClear() const override
    {
        const TombNetData& tomb = DungeonManager::Instance().TombData();
        const TombInfoTableInfo* reached = TombInfoTableLoader::Instance().GetInfo(tomb.tomb_id);
        if (!reached)
            return false;
        // With a RequestValue of 10, floor 11 meets it whatever `cleared` says, floor 10 only once
        // `cleared` is 1, and floor 9 not at all. The floor number comes from the table because
        // tomb_id is a row's id.
        return reached->floorNum > RequestValue() || (reached->floorNum == RequestValue() && tomb.cleared == 1);
    }
};

} // namespace

std::unique_ptr<QuestData> QuestFactory::Create(const MainQuestInfo& request)
{
    // There is no default case, so a compiler that checks switches over enums can point out a type
    // without one. A number that matches no case falls through to the null below, which the caller
    // has to expect.
    switch (request.questType) {
    case QuestType::None: return std::make_unique<EmptyQuestData>(request);
    case QuestType::StageClear: return std::make_unique<StageClearData>(request);
    case QuestType::StageClearedFirst: return std::make_unique<StageClearFirstData>(request);
    case QuestType::RequestItem: return std::make_unique<RequestItemData>(request);
    case QuestType::LevelUpWorker: return std::make_unique<LevelUpWorkerData>(request);
    case QuestType::UpPlayerHPLv: return std::make_unique<UpPlayerHPLvData>(request);
    case QuestType::UpPlayerSPDLv: return std::make_unique<UpPlayerSPDLvData>(request);
    case QuestType::AnyStageClear: return std::make_unique<AnyStageClearData>(request);
    case QuestType::LevelUpAnyWorker: return std::make_unique<LevelUpAnyWorkerData>(request);
    case QuestType::PlayerHPLv: return std::make_unique<PlayerHPLvData>(request);
    case QuestType::PlayerSPDLv: return std::make_unique<PlayerSPDLvData>(request);
    case QuestType::ItemIsInInvenCheck: return std::make_unique<ItemIsInInvenCheckData>(request);
    case QuestType::ArtifactEquipCheck: return std::make_unique<ArtifactSlot>(request);
    case QuestType::TombStageClearedFirst: return std::make_unique<TombStageClear>(request);
    }
    return nullptr;
}

std::unique_ptr<QuestData> QuestFactory::Create(const ItemInfo& items)
{
    // Item 501 with a count of 3 becomes a RequestItem with RequestID 501 and RequestValue 3, so
    // it is checked just like a main quest's item requirement.
    return Create(MainQuestInfo{QuestType::RequestItem, items.idNum, items.count});
}
