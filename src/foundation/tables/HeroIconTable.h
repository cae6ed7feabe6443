#pragma once

#include "foundation/tables/TableEnums.h"
#include "foundation/tables/TableLoader.h"

// The stage heroes: class, name and the parts that their pictures are put together from.
namespace MV::Table {

struct HeroIconTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_heroicon";
    static constexpr std::string_view Separators = ",/";

    int idNum = 0;
    HeroClassType heroClass = HeroClassType::None;
    std::string heroName; // a text key
    std::vector<std::string> partRes;
    FIELDS(idNum, heroClass, heroName, partRes)

    int Key() const { return idNum; }
    // The name in the current language.
    std::string HeroName() const;

    // A line has any number of parts, so this row reads its own cells.
    int Parse(Cells cells);
};

class HeroIconTableLoader : public TableLoader<HeroIconTableLoader, HeroIconTableInfo> {
public:
    const HeroIconTableInfo* Select(int idNum) const { return GetInfo(idNum); }
};

} // namespace MV::Table
