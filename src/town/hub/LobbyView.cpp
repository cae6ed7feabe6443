/*
 * Puts the lobby that DungeonController names under the root object and sets the merchant's idle
 * animation going. TownMainView calls it during its own setup.
 */
#include "town/hub/LobbyView.h"

#include "engine/animation/BoneAnimation.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/dungeon/DungeonController.h"

DEFINE_COMPONENT(LobbyView, root, merchant)

void LobbyView::SetUI()
{
    MVResource::Instantiate(root.Get(), "Map/Lobby/" + DungeonController().GetLobbyName(), true);
    merchant->Get<BoneAnimation>()->Play("bigidle");
}
