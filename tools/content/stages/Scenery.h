#pragma once

// Fills a stage's three lists of tiles with what its map shows, from the templates of kit/Dungeon. Where there are
// variants, the seed and the place choose among them, so that editing one corner of a map leaves the rest as it was.

#include "run/stage/StageInfoData.h"
#include "tools/content/stages/Route.h"

namespace content {

void LayScenery(const StageMap& map, const Route& route, std::string_view seed, StageInfoData& stage);

} // namespace content
