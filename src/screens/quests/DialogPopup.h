#pragma once

// The introduction before the first main quest, which the quest corner opens. Its pages are typed out letter by letter:
// one touch finishes a page, and the next turns it.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;

class DialogPopup : public MonoPopupBehaviour {
    COMPONENT(DialogPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Town/UIPanelDialog";

    // Starts typing the current page.
    void SetUI();
    void OnButtonSkip();

    void OnCreate() override;
    void OnStart() override;

private:
    static constexpr std::array<std::string_view, 3> labelNumber{"START_INTRO_01", "START_INTRO_02", "START_INTRO_03"};

    std::string PageText() const;
    Routine TextReader(std::string text);

    Ref<Button> buttonSkip;
    Ref<Label> label;
    std::size_t index = 0;
    // The page is shown whole.
    bool isEnd = false;
};
