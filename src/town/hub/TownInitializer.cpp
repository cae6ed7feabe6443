/*
 * Opens the hub popup when the scene starts, then switches the background music to the lobby's
 * track.
 */
#include "town/hub/TownInitializer.h"

#include "engine/scene/DefineComponent.h"
#include "foundation/sound/SoundManager.h"
#include "town/hub/TownMainView.h"

DEFINE_COMPONENT(TownInitializer)

void TownInitializer::OnStart()
{
    MonoPopupBehaviour::Create(TownMainView::Path);
    SoundManager::Instance().BGMSoundPlay("Sound/BGM/BGM_Lobby");
}
