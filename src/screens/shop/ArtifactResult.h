#pragma once

// The popup for one artifact won, as both the bought boxes and the free one open it.

#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/shop/GambleResultData.h"
#include "town/boxes/ArtifactOpenResultPopUp.h"

inline void ShowArtifactResult(const GambleResultData& won, Action<> onClose = {})
{
    using Popup = ArtifactOpenResultPopUp;
    if (auto* popup = Popup::Create<Popup>(Popup::Path, std::move(onClose)))
        popup->SetInfo(won, ArtifactController().GetArtifactLvUpNeedCount(won.IdNum));
}
