#pragma once

// The steps of a build, one for each kind of source; assets/README.md says what each makes of what.
// Content.cpp runs them in this order.

#include "tools/content/build/Build.h"

namespace content {

void BuildFonts(Build& build);
void BuildArt(Build& build);
void BuildTexts(Build& build);
void BuildTemplates(Build& build); // and scenes
void BuildAnimations(Build& build);
void BuildPortraits(Build& build);
void BuildSounds(Build& build);
void BuildStages(Build& build);
void BuildTables(Build& build);
void CheckTables(Build& build); // against each other, and against all of the above

} // namespace content
