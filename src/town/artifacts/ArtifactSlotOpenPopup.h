#pragma once

// Sells the second or third artifact slot for gold. The merchant screen and the artifact panel open it from a locked
// slot; it closes before it asks for the last confirmation.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;

class ArtifactSlotOpenPopup : public MonoPopupBehaviour {
    COMPONENT(ArtifactSlotOpenPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Artifact/UIArtifactSlotOpen";

    // `num` is 1 or 2. Both actions run once the slot is open.
    void SetInfo(int num, Action<> spriteChange, Action<> charInfoRefreshUI);

    void OnCreate() override;

private:
    int Price() const;
    bool IsGoldShort() const;
    void OnGoldOpen();
    void OpenGold();

    Ref<Button> goldOpenButton;
    Ref<Label> priceLabel;
    Ref<Label> scriptLabel;

    int slotNum = 0;
    Action<> OnSpriteChange;
    Action<> OnCharInfoRefreshUI;
};
