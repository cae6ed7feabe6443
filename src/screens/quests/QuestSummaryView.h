#pragma once

// The hub's quest corner: the bubble over the main quest's giver, and a hero in the street for each side quest. It is
// a part of the hub's template, and redraws itself whenever a quest changes.

#include "engine/scene/Component.h"
#include "gamestate/quests/QuestController.h"

class Button;
class Sprite;

class QuestSummaryView : public Component {
    COMPONENT(QuestSummaryView, Component)

public:
    // For the hub's first frame. A main quest that is ready to be handed in opens its popup, and only that answers
    // true; the very first one opens the introduction.
    bool QuestNotifyCheck();
    void OnButtonMainQuest();
    void OnChange();

    void OnCreate() override;
    void OnStart() override;

private:
    void SetMainUI(const QuestSummaryUIData& summary);
    void SetSubUI(const QuestSummaryUIData& summary);
    void AddHero(const QuestSummarySubUIData& entry);

    Ref<Sprite> spriteCheck;
    Ref<Sprite> spriteQuestion;
    Ref<Sprite> spriteSpeechBox;
    Ref<Object> gridSubQuest;
    Ref<Button> buttonMainQuest;
    Ref<Button> buttonSpriteCheck;
    // From the back of the street to its front.
    std::vector<Ref<Object>> subQuestPostion;

    QuestController questController;
};
