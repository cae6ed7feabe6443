#pragma once

// Every data table, for code that needs most of them.
#include "foundation/tables/ArtifactTables.h"
#include "foundation/tables/HeroIconTable.h"
#include "foundation/tables/ItemTables.h"
#include "foundation/tables/PlayerTables.h"
#include "foundation/tables/QuestTables.h"
#include "foundation/tables/ShopTables.h"
#include "foundation/tables/StageTables.h"

namespace MV::Table {

// Reads the tables that the game's rules count on. False when any data file has proved unusable: the alert for it is
// on its way then, and the caller must not go on into the game, whose rules expect their rows to be there.
bool LoadGameTables();

} // namespace MV::Table
