#pragma once

#include "foundation/tables/Cells.h"
#include "foundation/tables/TableEnums.h"

// The small records that span several cells of a table line. Recipes, costs and rewards keep them as they are.
namespace MV::Table {

// An item and a count.
struct ItemInfo {
    int idNum = 0;
    int count = 0;
    FIELDS(idNum, count)

    int Parse(Cells cells);
    bool operator==(const ItemInfo&) const = default;
};

// An item and a count with a weight in a draw.
struct ItemPossInfo : ItemInfo {
    int poss = 0;
    FIELDS_WITH_BASE(ItemInfo, poss)

    int Parse(Cells cells);
};

// One requirement of a quest.
struct MainQuestInfo {
    QuestType questType = QuestType::None;
    int requestID = 0;
    int requestValue = 0;
    FIELDS(questType, requestID, requestValue)

    int Parse(Cells cells);
};

// A text key, with its text in the language that was current when it was read.
struct MVString {
    std::string key;
    std::string text;
    FIELDS(key, text)

    int Parse(Cells cells);
};

} // namespace MV::Table
