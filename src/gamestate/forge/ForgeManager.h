#pragma once

#include "foundation/bases/DataManager.h"

// The forge's level. The tables price further levels, but the game raises none and every recipe is open from the start.
class ForgeManager : public DataManager<ForgeManager> {
public:
    void Initialize() override { level = 1; }

    int Level() const { return level; }

private:
    int level = 1;
};
