#pragma once

// What the quest popup and the two reward popups share: a hero's portrait, name and words, the icons of rewards, and
// the bar of a side quest's steps.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/quests/QuestController.h"

class Grid;
class Label;
class Sprite;
class TextureWidget;

class QuestGiverPopup : public MonoPopupBehaviour {
    COMPONENT(QuestGiverPopup, MonoPopupBehaviour)

protected:
    // A new icon under the parent; a stage's key bears the stage's number in place of a count.
    static void AddRewardIcon(Object& parent, const RewardData& reward, int size);
    static void FillRewards(Grid& grid, std::span<const RewardData> rewards, int size);
    // Shows so many segments, each as wide as its share of their parent, and writes "done/steps".
    static void ShowSteps(std::span<const Ref<Sprite>> segments, Label& label, int done, int steps);

    void ShowGiver(int heroNum, std::string_view dialogueKey);

    QuestController questController;

private:
    Ref<TextureWidget> textureQuest;
    Ref<Label> description;
    Ref<Label> heroNameLabel;
};
