#pragma once

// The hero of one side quest, on a spot of the quest corner. He walks in, strolls about, opens his quest when touched
// and sends its commands. Once it is done or given up he walks out, waits until the slot may be renewed, asks for his
// successor and removes himself.

#include "engine/scene/Component.h"
#include "gamestate/quests/QuestController.h"

class Button;
class Hero;
class Sprite;

class SubQuestSummaryBoxView : public Component {
    COMPONENT(SubQuestSummaryBoxView, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Quest/UISpriteSubQuestSummaryBox";

    int UID() const { return uiData.UID; }
    // A hero with a greater depth is drawn, and touched, in front.
    void SetDepth(int depth);

    // The first is for a new hero, the second for every change after that.
    void SetUI(const QuestSummarySubUIData& entry);
    void RefreshUI(const QuestSummarySubUIData& entry);
    void CompleteMoveOut() { Leave(Mark::Check); }
    void GiveUpMoveOut() { Leave(Mark::GivenUp); }
    void OnButtonClick();

    void OnCreate() override;

private:
    // What his bubble shows.
    enum class Mark { Check, New, Item, GivenUp };

    void CreateModel();
    void ShowMark(Mark mark);
    void ShowRequest(bool isNew);
    void Leave(Mark mark);
    void OnQuestFinished(MVError outcome);

    Routine MoveIn(bool isNew);
    Routine Move();
    Routine MoveOut();
    // Turns the model, if there is one, to the left for -1 or the right for 1, and has it walk.
    void Walk(float direction);
    float X() const { return GetObject().LocalPosition().x; }
    void SetX(float x);

    Ref<Button> buttonBox;
    Ref<Object> textureQuest;
    Ref<Object> spriteCheck;
    Ref<Sprite> spriteNew;
    Ref<Sprite> spriteItem;
    Ref<Sprite> spriteSpeechBox;
    Ref<Sprite> spriteGiveup;
    // Where he enters and leaves, left of his spot.
    Vec3 startPosition{0};
    float speed = 0;
    // Where he is going, or where he rests.
    Vec3 targetPosition{0};

    QuestController questController;
    QuestSummarySubUIData uiData;
    // He has arrived, is not leaving yet, and can be touched.
    bool isLive = false;
};
