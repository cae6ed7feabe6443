#pragma once

// Turns an entry of a stage source's list of monsters into the legs and timers that the game plays. The entry takes
// `speed` and `damage` from the stage where it gives none.

#include "run/stage/StageInfoData.h"
#include "tools/content/stages/StageMap.h"

namespace content {

MonsterInfo ReadMonster(const Yaml& entry, const Yaml& stage, const StageMap& map);

} // namespace content
