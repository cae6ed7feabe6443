#pragma once

// Celebrates a stage that a quest's reward has unlocked. The quest screens open it; a tap closes it once it has had a
// moment to be seen.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;
class Sprite;
class TextureWidget;
struct DungeonUIData;

class KeyRewardEffect : public MonoPopupBehaviour {
    COMPONENT(KeyRewardEffect, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Common/UIKeyRewardPopup";

    // Of a stage.
    void SetInfo(int idNum);
    void SetDungeonUI(const DungeonUIData& dungeonData);

    bool OnBackPressed() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    Routine AllowClosingLater();
    void SetClosable(bool closable) const;

    Ref<Button> clickPanel;
    Ref<Object> clickLabel;
    Ref<Sprite> dungeonSprite;
    Ref<Sprite> dungeonBoxSprite;
    Ref<TextureWidget> heroTexture;
    Ref<Label> heroNameLabel;
};
