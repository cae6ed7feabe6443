#pragma once

// A stage on a page of the world map: its entrance and name and, once it is open, its hero and what it pays. A tap
// opens the stage select, or says why the way is barred.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/StageUIData.h"

class Button;
class Label;
class Sprite;
class StageRewardSlot;
class TextureWidget;

class StageHeroSlot : public Component {
    COMPONENT(StageHeroSlot, Component)

public:
    enum class StageState { Normal, NotOpen, Lock };

    int StageID() const { return stageInfo.IdNum; }
    StageState State() const;

    void SetInfo(const DungeonUIData& data);
    // Opens the stage select, whatever the state.
    void OnStageCallback();
    void RefreshUI();

    void OnCreate() override;

private:
    void ShowLockedNotice();

    DungeonUIData stageInfo;
    Ref<Object> openUI;
    Ref<Button> closeUI;
    Ref<Sprite> stageImage;
    Ref<Sprite> stageNameImage;
    Ref<TextureWidget> heroTexture;
    Ref<Label> stageNameLabel;
    Ref<Button> gameEnterBtn;
    Ref<Object> lockObj;
    Ref<StageRewardSlot> rewardSlot;
    // Points out the stage that is open and has yet to be won.
    Ref<Object> challengeUI;
};
