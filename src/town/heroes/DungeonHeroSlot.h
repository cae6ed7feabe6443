#pragma once

// A hero's card in the list of the DungeonHeroView, in the colours of his dungeon.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/StageUIData.h"

class Button;
class Label;
class Sprite;
class TextureWidget;

class DungeonHeroSlot : public Component {
    COMPONENT(DungeonHeroSlot, Component)

public:
    using HeroClickCallback = Action<int /*stage id*/>;

    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIDungeonHeroSlot";

    HeroClickCallback detailHero;

    void SetInfo(const DungeonHeroUIData& data);
    void SetSelected(bool isSelected) { SelectFrame->SetActive(isSelected); }
    void ClickSlot() { detailHero(slotNum); }

    void OnCreate() override;

private:
    Ref<TextureWidget> HeroTexture;
    Ref<Label> DungeonNum;
    Ref<Label> DungeonLevel;
    Ref<Button> SlotButton;
    Ref<Sprite> SlotBackGround;
    Ref<Sprite> SlotFrame;
    Ref<Object> SelectFrame;
    int slotNum = 0; // the stage's id
};
