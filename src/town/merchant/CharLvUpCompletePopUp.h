#pragma once

// Celebrates the new level of one of the merchant's abilities. The merchant screen opens it.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/merchant/CharLevelUpType.h"

class Label;
class Sprite;

class CharLvUpCompletePopUp : public MonoPopupBehaviour {
    COMPONENT(CharLvUpCompletePopUp, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/CharInfo/UIUpgradeComplete";

    void SetInfo(int level, float value, CharLevelUpType type);

private:
    // The headline, whose text is the template's.
    Ref<Label> scriptLabel;
    Ref<Label> levelLabel;
    Ref<Label> valueLabel;
    Ref<Label> levelUpScriptLabel;
    Ref<Label> statNameLabel;
    Ref<Sprite> emblem;
};
