/*
 * Keeps one list of faults for each application, and logs a fault only when its whole text is not
 * yet in the list.
 */
#include "engine/core/ContentFaults.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {
const PerApplication<std::vector<std::string>> faults;
}

void ContentFaults::Report(std::string_view what, std::string_view name)
{
    std::string fault = fmt::format("{}: {}", what, name);
    if (std::ranges::find(*faults, fault) != faults->end())
        return;
    Log::Error("{}", fault);
    faults->push_back(std::move(fault));
}

const std::vector<std::string>& ContentFaults::List()
{
    return *faults;
}

// A fault reported again after this is logged again.
void ContentFaults::Clear()
{
    faults->clear();
}
