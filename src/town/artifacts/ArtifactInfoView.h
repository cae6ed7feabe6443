#pragma once

// The artifact panel: the three slots of the current set side by side, each an ArtifactSlotView. The merchant screen
// opens it, and hands it the actions that redraw its own slot buttons.

#include "foundation/popups/MonoPopupBehaviour.h"

class ArtifactSlotView;

class ArtifactInfoView : public MonoPopupBehaviour {
    COMPONENT(ArtifactInfoView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Artifact/UIPanelArtifactView";

    // They run when the selected slot has been opened, and when its artifact has changed.
    void SetInfo(Action<> bgChange, Action<> itemChange);

    void OnEnable() override;

private:
    void ShowSlots();

    std::vector<Ref<ArtifactSlotView>> artifactSlotList;

    Action<> OnSlotSpriteBg;
    Action<> OnSlotSpriteItem;
};
