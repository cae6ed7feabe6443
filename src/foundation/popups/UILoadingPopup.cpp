/*
 * Registers the component; the popup's behaviour stands in its header.
 */
#include "foundation/popups/UILoadingPopup.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(UILoadingPopup)
