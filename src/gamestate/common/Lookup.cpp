/*
 * Turns a missing row's key into a message and reports it through DataFault.
 */
#include "gamestate/common/Lookup.h"

#include "foundation/resources/DataFault.h"

#include <fmt/format.h>

void ReportMissingRow(std::string_view file, int key)
{
    DataFault::Report(file, fmt::format("there is no row {}, which other content names", key));
}
