#pragma once

// Turns every `anchor:` and `inset:` in the tree into a plain place and size. The box around the root is the screen,
// and an object that has neither a size nor a place of its own hands its parent's box on to its children.

#include "tools/content/objects/Blueprint.h"

namespace content {

void LayOut(Blueprint& root);

} // namespace content
