#pragma once

// The mailbox, a popup that the hub opens. At each opening it asks the server for new mail, and lists what the mail
// store holds once that is answered.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/post/PostController.h"

class Grid;
class ScrollView;

class PostView : public MonoPopupBehaviour {
    COMPONENT(PostView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Post/UIPostBox";

    // Builds the list anew from the mail store.
    void SetScrollItem();
    void OnReceiveAll();
    void OnRefresh();
    void OnRefreshScrollVeiw();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { OnRefresh(); }

    // Runs whenever the list turns out empty.
    Action<> OnNewHide;

private:
    Ref<Grid> gridView;
    Ref<ScrollView> scrollView;
    Ref<Button> receiveAllButton;
    Ref<Button> refreshButton;
    Ref<Object> emptyNotice;
    PostController postController;
};
