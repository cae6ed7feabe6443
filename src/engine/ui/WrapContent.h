#pragma once

// A long list made of few rows, its object's children: a row that scrolls out of view at one end comes back at the
// other. A row's real index is its position over the item size, so it is negative downward. The list sizes its own
// object to cover all of its indices, which tells the scroll view how far it goes.

#include "engine/scene/Component.h"

class WrapContent : public Component {
    COMPONENT(WrapContent, Component)

public:
    int itemSize = 100;
    // The range of the real indices. When the two are equal the list has no ends, so a list of one entry has
    // its minIndex above its maxIndex.
    int minIndex = 0;
    int maxIndex = 0;
    // Fills a row that has taken a new place: the row, its index among the children, and its real index.
    Action<Object&, int, int> onInitializeItem;

    // Lines the rows up from index 0, in the order in which they lie along the view, and fills each.
    void SortByScrollMovement();
    // Brings round the rows that are far from the view, and hides those beyond the list's ends.
    void Wrap();

    void OnStart() override;
    void OnLateUpdate() override { Wrap(); }

protected:
    virtual void UpdateItem(Object& row, int childIndex);

private:
    // 0 for x, 1 for y.
    int AxisIndex() const;
    int RealIndex(const Object& row) const;
    int Lowest() const;
    bool IsInRange(int realIndex) const;
    void Cover(int lowest, int highest);
};
