#pragma once

// A floor of the tomb before its run: the reward, the cost and the start button. It asks first when the tomb's artifact
// slots are empty, and offers a start for crystals to a player without a ticket.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/TombUIData.h"

class Label;
class Sprite;

class TombEnterPopup : public MonoPopupBehaviour {
    COMPONENT(TombEnterPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/TombRob/UITombStageEnterPopUp";

    void SetInfo(const TombMapUIData& data);
    void OnGameStart();
    void EnterTomb();

    void OnCreate() override;

private:
    Ref<Button> gameStartBtn;
    Ref<Label> labelStageName;
    Ref<Label> labelFloor;
    Ref<Label> labelEnergy; // the cost in tickets
    Ref<Label> labelRewardCount;
    Ref<Sprite> spriteReward;
    Ref<Object> objCheck;
    int idNum = 0;
};
