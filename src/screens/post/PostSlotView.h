#pragma once

// One mail in the mailbox: what it carries, why it came, and how long it will wait. The mailbox makes its rows anew
// after every change.

#include "engine/scene/Component.h"
#include "gamestate/post/PostController.h"

class Button;
class Label;
class Sprite;

class PostSlotView : public Component {
    COMPONENT(PostSlotView, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Post/UIPostSlot";

    // `setScrollView` rebuilds the list, once this mail has been collected or has expired.
    void SetInfo(PostUIData mail, Action<> setScrollView);

    void OnCreate() override;

private:
    Routine CountDown(std::int64_t expiry);
    void OnReceiveButton();
    void OnChange();

    Ref<Sprite> itemSprite;
    Ref<Label> itemLabel;
    // The caption of the countdown, which is timeStamp.
    Ref<Label> timeLabel;
    Ref<Button> receiveButton;
    Ref<Label> timeStamp;
    Ref<Label> itemDesLabel;
    PostController postController;
    PostUIData uiData;
    Action<> OnSetScrollView;
};
