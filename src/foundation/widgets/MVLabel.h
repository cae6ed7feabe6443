#pragma once

// Makes the label on its object show the text of a key.

#include "engine/scene/Component.h"

class MVLabel : public Component {
    COMPONENT(MVLabel, Component)

public:
    const std::string& Key() const { return key; }
    // Shows the text at once.
    void SetKey(std::string_view value);

    void OnStart() override { ShowText(); }

private:
    void ShowText();

    std::string key;
};
