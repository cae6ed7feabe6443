#pragma once

#include "foundation/bases/ToStringBase.h"

#include <cstdint>

// One reward of a quest or a box. The range of its id says what it is: an item, the key to the stage of that id, or
// pieces of the artifact of that id.
class RewardData : public ToStringBase {
public:
    enum class RewardType { None, Item, StageKey, Artifact };

    RewardData() = default;
    // `uid` names the stack that the server made for an item, if it has said so.
    RewardData(int idNum, int count, std::int64_t uid = 0) : idNum(idNum), count(count), uid(uid) {}

    int IDNum() const { return idNum; }
    int Count() const { return count; }
    RewardType Type() const;

    // Grants the reward in the managers. A stage key also makes its stage the selected one.
    void RewardingItem() const;

    FIELDS(idNum, count, uid)
    std::string ToString() const override { return DumpFields(*this); }

private:
    int idNum = 0;
    int count = 0;
    std::int64_t uid = 0;
};
