/*
 * Fills the small records from the leading cells of a line. Each Parse returns how many cells it
 * used, and the row reader steps that far to reach the next field.
 */
#include "foundation/tables/SubRecords.h"

#include "foundation/text/TextLoader.h"

namespace MV::Table {

int ItemInfo::Parse(Cells cells)
{
    idNum = cells.Int(0);
    count = cells.Int(1);
    return 2;
}

int ItemPossInfo::Parse(Cells cells)
{
    // The base uses cells 0 and 1 and returns 2, so the weight comes from cell 2.
    const int used = ItemInfo::Parse(cells);
    poss = cells.Int(used);
    return used + 1;
}

int MainQuestInfo::Parse(Cells cells)
{
    questType = cells.Enum<QuestType>(0);
    requestID = cells.Int(1);
    requestValue = cells.Int(2);
    return 3;
}

int MVString::Parse(Cells cells)
{
    key = cells.Text(0);
    text = Language::TextLoader::GetText(key);
    return 1;
}

} // namespace MV::Table
