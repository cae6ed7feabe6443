#pragma once

// Starts the town: it opens the hub and plays the town's music. The town scene owns it.

#include "engine/scene/Component.h"

class TownInitializer : public Component {
    COMPONENT(TownInitializer, Component)

public:
    void OnStart() override;
};
