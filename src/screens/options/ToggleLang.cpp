/*
 * Registers ToggleLang with its language as the one listed field.
 */
#include "screens/options/ToggleLang.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(ToggleLang, lang)
