#pragma once

// The older form of a stage's entry on the world map, which shows numbers in place of a name and tells a stage that is
// still to be won from one that is cleared. No screen makes it, nor the holder of reward cells that went with it.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/StageUIData.h"

class Button;
class Grid;
class Label;
class StageSelectRewardSlot;

class StageSlot : public Component {
    COMPONENT(StageSlot, Component)

public:
    enum class StageState { Normal, Challenge, NotOpen, Lock };

    int StageID() const { return stageInfo.IdNum; }
    StageState State() const;

    // True when the stage is the challenge: open and not cleared.
    bool SetInfo(const DungeonUIData& data);
    void OnStageCallback();

    void OnCreate() override;

private:
    DungeonUIData stageInfo;
    Ref<Object> openUI;
    Ref<Object> closeUI;
    Ref<Object> challengeUI;
    OptionalRef<Grid> heroIconGrid;
    Ref<Label> stageNameLabel;
    OptionalRef<Label> countLabel;
    Ref<Button> gameEnterBtn;
    OptionalRef<Button> enterCloseBtn;
    Ref<Label> energyLabel;
    Ref<Object> lockObj;
};

class RewardListSlot : public Component {
    COMPONENT(RewardListSlot, Component)

public:
    // Its cells are its template's, so there is nothing to fill.
    void SetInfo() {}

private:
    Ref<Grid> listGrid;
    std::vector<Ref<StageSelectRewardSlot>> rewardSlot;
};
