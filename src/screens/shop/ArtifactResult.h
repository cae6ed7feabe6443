#pragma once

#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/shop/GambleResultData.h"
#include "town/boxes/ArtifactOpenResultPopUp.h"

// Presents one artifact that a box of the shop held, bought or free.
inline void ShowArtifactResult(const GambleResultData& won, Action<> onClose = {})
{
    using Popup = ArtifactOpenResultPopUp;
    if (auto* popup = Popup::Create<Popup>(Popup::Path, std::move(onClose)))
        popup->SetInfo(won, ArtifactController().GetArtifactLvUpNeedCount(won.IdNum));
}
