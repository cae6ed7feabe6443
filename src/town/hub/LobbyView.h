#pragma once

// What lies behind the hub: the town nearest to the last cleared stage, and the merchant waiting in his cart. The town
// scene owns it, and the hub has it filled.

#include "engine/scene/Component.h"

class LobbyView : public Component {
    COMPONENT(LobbyView, Component)

public:
    void SetUI();

private:
    Ref<Object> root;
    Ref<Object> merchant;
};
