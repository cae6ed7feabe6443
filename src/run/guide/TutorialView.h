#pragma once

// The game guide: a few pages of a picture and a text. The game is paused while it is open, and only its close button
// closes it. The options open it, and so does every run until the first stage has been cleared.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;

class TutorialView : public MonoPopupBehaviour {
    COMPONENT(TutorialView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/InDungeon/UITutorial";

    void OnButtonPrev() { TurnTo(curPage - 1); }
    void OnButtonNext() { TurnTo(curPage + 1); }
    void RefreshPage();

    bool OnBackPressed() override { return true; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    int Lift() const override { return OverAlerts; }

private:
    int PageCount() const;
    void TurnTo(int page);

    Ref<Button> buttonPrev;
    Ref<Button> buttonNext;
    Ref<Label> labelTitle;
    Ref<Label> labelDesc;
    Ref<Label> labelLastDesc;
    // One for each page.
    std::vector<Ref<Object>> showObject;
    int curPage = 0;
    OptionalRef<Object> curObject;
};
