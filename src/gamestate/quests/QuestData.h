#pragma once

#include "foundation/bases/ToStringBase.h"
#include "foundation/tables/SubRecords.h"

#include <memory>

// One requirement of a quest, owned by the quest's record. It holds only what is asked for: whether that is met is read
// from the managers at each call. QuestFactory makes the kind that fits a table's requirement.
class QuestData : public ToStringBase {
public:
    explicit QuestData(const MV::Table::MainQuestInfo& request)
        : questType(request.questType), requestID(request.requestID), requestValue(request.requestValue)
    {}

    QuestType Type() const { return questType; }
    // The stage or item that is meant. The kinds without such a subject keep their target number here instead.
    int RequestID() const { return requestID; }
    int RequestValue() const { return requestValue; }

    virtual bool IsClear() const { return false; }
    // The progress that is shown beside the target.
    virtual int GetCurrentState() const { return 0; }
    // The quest has been handed in: stop counting for it.
    virtual void Clear() const {}

    FIELDS(questType, requestID, requestValue)
    std::string ToString() const override { return DumpFields(*this); }

private:
    QuestType questType;
    int requestID;
    int requestValue;
};

namespace QuestFactory {

// A kind that counts events starts counting here, unless it already does. Null for a type that is no kind.
std::unique_ptr<QuestData> Create(const MV::Table::MainQuestInfo& request);
// The requirement to hand in these items.
std::unique_ptr<QuestData> Create(const MV::Table::ItemInfo& items);

} // namespace QuestFactory
