#include "foundation/tables/HeroIconTable.h"

#include "foundation/text/TextLoader.h"

namespace MV::Table {

std::string HeroIconTableInfo::HeroName() const
{
    return Language::TextLoader::GetText(heroName);
}

int HeroIconTableInfo::Parse(Cells cells)
{
    idNum = cells.Int(0);
    heroClass = cells.Enum<HeroClassType>(1);
    heroName = cells.Text(2);
    for (int i = 3; i < cells.Count(); ++i)
        std::erase(partRes.emplace_back(cells.Text(i)), '\r');
    return cells.Count();
}

} // namespace MV::Table
