#pragma once

// The component of the template "Foundation/PooledRow": something to pool, recycle and list.

#include "foundation/bases/ObjectPool.h"
#include "foundation/widgets/MVScrollViewGrid.h"

class PooledRow : public Component, public ObjectPoolData, public IuiGridItem {
    COMPONENT(PooledRow, Component)

public:
    static constexpr std::string_view Path = "Foundation/PooledRow";

    void OnActive() override { SetActive(true); }
    void OnDeactivate() override { SetActive(false); }
    void SetInfo(const std::any& data) override { entry = std::any_cast<int>(data); }
    void Refresh() override {}

    int entry = -1;
};
