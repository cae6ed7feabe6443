#include "gamestate/common/Lookup.h"

#include "foundation/resources/DataFault.h"

#include <fmt/format.h>

#include <set>

void ReportMissingRow(std::string_view file, int key)
{
    static const PerApplication<std::set<std::pair<std::string, int>, std::less<>>> reported;
    if (reported->emplace(file, key).second)
        DataFault::Report(file, fmt::format("there is no row {}, which other content names", key));
}
