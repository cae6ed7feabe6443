#pragma once

// A developer's three buttons for leaving or restarting a run. No scene carries them; their template can be put into
// any.

#include "engine/scene/Component.h"

class Button;

class UICheatControl : public Component {
    COMPONENT(UICheatControl, Component)

public:
    // To the town.
    void ExitIngameBtn() const;
    void RetryIngameBtn() const;
    // Forgets the stored heroes, and loads the scene again.
    void ClearBtn() const;

    void OnCreate() override;

private:
    Ref<Button> exitButton;
    Ref<Button> retryButton;
    Ref<Button> clearButton;
};
