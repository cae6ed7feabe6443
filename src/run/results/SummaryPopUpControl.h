#pragma once

// The end of a stage: what its hero has to say, what the run has paid, and three ways back to the town. The run screen
// opens it, and the game's time stands still behind it.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"

class Grid;
class Label;
class Sprite;
class StageSelectRewardSlot;
class TextureWidget;
struct EndGameResData;
struct StageSelectHeroUIData;

class SummaryPopUpControl : public MonoPopupBehaviour {
    COMPONENT(SummaryPopUpControl, MonoPopupBehaviour)

public:
    // Fills it, and does what was put off until the end of the run.
    void ShowResult(const EndGameResData& data);
    void SetUI(const EndGameResData& endData);

    void OnButtonGoLobby() { StartRoutine(LeaveFor(ReturnTownType::Default)); }
    void OnButtonRetry() { StartRoutine(LeaveFor(ReturnTownType::Worldmap)); }
    void OnButtonGoForge() { StartRoutine(LeaveFor(ReturnTownType::Forge)); }

    bool OnBackPressed() override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowRewards(const StageSelectHeroUIData& stage, const EndGameResData& endData);
    Routine LeaveFor(ReturnTownType page);

    Ref<Button> buttonGoLobby;
    Ref<Button> buttonRetry;
    Ref<Button> buttonNextFloor;
    Ref<TextureWidget> heroTexture;
    Ref<Label> labelHeroLevel;
    Ref<Label> labelHeroName;
    Ref<Label> labelEnergy;
    // The gold.
    Ref<Label> m_LableMessage;
    Ref<Object> loadingObject;

    Ref<Sprite> spriteSuccess;
    Ref<Object> SuccessUI;
    Ref<Label> labelSuccess;
    Ref<Label> labelScript;
    Ref<Label> labelRewardItem;
    Ref<Grid> rewardGrid;
    Ref<Grid> gridEx;
    // What the artifacts have added.
    Ref<StageSelectRewardSlot> artifactReward;
    Ref<Object> artifactRewardItem;
    Ref<Label> labelArtifactGold;

    Ref<Sprite> spriteFailed;
    Ref<Object> FailedUI;
    Ref<Label> labelFailed;
    Ref<Label> loseScript;
};
