#pragma once

// Compares an ability's level with its next, and asks whether to pay for it. The merchant screen opens it, and checks
// and sends the upgrade itself.

#include "foundation/popups/ConfirmPopup.h"

class Label;
class Sprite;
struct CharUpGradeUIData;

class CharLevelPopUpView : public ConfirmPopup {
    COMPONENT(CharLevelPopUpView, ConfirmPopup)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Common/UILevelUpPopUp";

    // `levelUp` runs when the player agrees.
    void SetInfo(const CharUpGradeUIData& uiData, Action<> levelUp);

    void OnCreate() override;
    // Its button: does what the opener gave, then closes.
    void LevelUp();

private:
    Ref<Label> curLvLabel;
    Ref<Label> nextLvLabel;
    Ref<Label> curValue;
    Ref<Label> nextValue;
    Ref<Label> levelUpScript;
    Ref<Button> levelUpButton;
    Ref<Label> lvupGoldLabel;
    Ref<Label> titleLabel;
    std::vector<Ref<Label>> selectedStatLabel;
    Ref<Sprite> emblem;
};
