/*
 * Registers the slot's three references and adds no behaviour.
 */
#include "town/older/CharSkillView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

DEFINE_COMPONENT(CharSkillView, skillButton, selectedFrame, skillLabel)
