#include "tools/content/checks/TableCheck.h"

#include "tools/content/Steps.h"

namespace content {

void CheckTables(Build& build)
{
    // Sources with no quest line are no whole game, and their tables stand alone.
    if (!exists(build.assets / "tables/tb_mainquest.csv"))
        return;

    const TableCheck check(build);
    CheckReferences(check);
    CheckAssumptions(check);
    if (build.Errors().empty())
        CheckProgression(check);
}

} // namespace content
