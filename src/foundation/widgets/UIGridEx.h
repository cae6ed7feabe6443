#pragma once

// A grid whose partly filled last line is aligned by the pivot on its own, instead of as if it were full.

#include "engine/ui/Grid.h"

class UIGridEx : public Grid {
    COMPONENT(UIGridEx, Grid)

protected:
    void Arrange(const std::vector<Object*>& children) override;
};
