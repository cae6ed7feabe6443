#pragma once

// Lists the open stages that drop an item. Each row takes the player to its stage on the world map.

#include "foundation/popups/MonoPopupBehaviour.h"

class Grid;
class Label;
struct DungeonShortcutUIData;

class DungeonShortcutPopup : public MonoPopupBehaviour {
    COMPONENT(DungeonShortcutPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Quest/UIDungeonShortcutPopUp";

    static DungeonShortcutPopup* Open(int itemID);

    void SetInfo(int itemID);

    void OnEnable() override;

private:
    Ref<Grid> grid;
    Ref<Object> noDungeonLabel;
};

// One stage of that list.
class DungeonShortcutBox : public Component {
    COMPONENT(DungeonShortcutBox, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Quest/UISpriteDungeonBox";

    void SetUI(const DungeonShortcutUIData& data);

    void OnCreate() override;

private:
    void OnButton();

    int stageID = 0;
    bool isOpen = false;
    bool isLock = false;
    Ref<Label> label;
    Ref<Button> button;
};
