#pragma once

// A floor on the tomb's map, with the reward of its first clear, and the row that holds ten of them. A floor that is
// open or cleared leads to its enter popup.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/TombUIData.h"

#include <optional>
#include <span>

class Button;
class Label;
class Sprite;

class TombSlot : public Component {
    COMPONENT(TombSlot, Component)

public:
    // Shows a closed floor.
    void ClearUI();
    void SetInfo(const TombMapUIData& data);
    void StartGame();

private:
    Ref<Label> labelDungeonName;
    Ref<Label> labelFloor;
    Ref<Button> startButton;
    Ref<Sprite> rewardSprite;
    Ref<Label> rewardCount;
    Ref<Object> ClearObj;
    Ref<Object> OpenObj;
    Ref<Object> LockObj;
    Ref<Sprite> checkSprite;
    int idNum = 0;
    std::optional<TombMapUIData> tombData;
};

class TombListSlot : public Component {
    COMPONENT(TombListSlot, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UITombListSlot";

    // Hides the slots that are left over.
    void SetInfo(std::span<const TombMapUIData> tombData);

private:
    std::vector<Ref<TombSlot>> tombSlot;
};
