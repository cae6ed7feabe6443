#include "gamestate/common/Lookup.h"

#include "foundation/resources/DataFault.h"

#include <fmt/format.h>

#include <set>

void ReportDamagedTable(std::string_view file, std::string_view problem)
{
    static const PerApplication<std::set<std::pair<std::string, std::string>, std::less<>>> reported;
    if (reported->emplace(file, problem).second)
        DataFault::Report(file, problem);
}

void ReportMissingRow(std::string_view file, int key)
{
    ReportDamagedTable(file, fmt::format("there is no row {}, which other content names", key));
}
