/*
 * Shows a long list through its object's few children by moving them about. OnStart lines the rows
 * up and fills them, then Wrap runs there and at each late update, shifting rows by whole
 * multiples of the child count. No real index is stored: RealIndex works it out from a row's
 * position, so that position is the only record of what the row shows.
 */
#include "engine/ui/WrapContent.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

DEFINE_COMPONENT(WrapContent, itemSize, minIndex, maxIndex)

void WrapContent::SortByScrollMovement()
{
    const int axis = AxisIndex();
    // Vertical lists run downward, so the rows get y 0, -itemSize, -2 * itemSize and so on, and
    // the real indices 0, -1, -2.
    const float direction = axis == 1 ? -1 : 1;
    std::vector<Object*> rows;
    for (const auto& child : GetObject().Children())
        rows.push_back(child.get());
    std::ranges::stable_sort(rows, {}, [=](const Object* row) { return row->LocalPosition()[axis] * direction; });

    for (int index = 0; Object * row : rows) {
        Vec2 position(0);
        position[axis] = direction * static_cast<float>(itemSize * index++);
        row->SetLocalPosition(position);
        UpdateItem(*row, row->SiblingIndex());
    }
}

void WrapContent::Wrap()
{
    const auto* view = GetObject().GetInParents<ScrollView>();
    const int count = GetObject().ChildCount();
    if (!view || count == 0 || itemSize <= 0)
        return;

    // The rows cover a run of `count` indices round the view's middle, kept within the range where that can be.
    const int axis = AxisIndex();
    const float middle = (view->GetObject().LocalBox().Center()[axis] - GetObject().LocalPosition()[axis]) /
                         static_cast<float>(itemSize);
    int first = static_cast<int>(std::lround(middle - static_cast<float>(count - 1) / 2));
    if (minIndex != maxIndex)
        first = std::max(Lowest(), std::min(first, maxIndex - count + 1));

    for (int childIndex = 0; childIndex < count; ++childIndex) {
        Object& row = GetObject().Child(childIndex);
        const int index = RealIndex(row);
        // Adding count before the second remainder keeps the result from being negative. With 5
        // rows and first at -9, the row at index 0 gives (0 + 9) % 5 = 4 and goes to -5.
        const int wanted = first + ((index - first) % count + count) % count;
        if (row.IsActiveSelf() != IsInRange(wanted))
            row.SetActive(IsInRange(wanted));
        // Only a row that moves is filled again, and only after its position is set, because
        // UpdateItem reads the index from there.
        if (wanted != index) {
            Vec3 position = row.LocalPosition();
            position[axis] = static_cast<float>(wanted * itemSize);
            row.SetLocalPosition(position);
            UpdateItem(row, childIndex);
        }
    }
    if (minIndex != maxIndex)
        Cover(Lowest(), maxIndex);
    else
        Cover(first - count, first + 2 * count);
}

void WrapContent::OnStart()
{
    SortByScrollMovement();
    Wrap();
}

void WrapContent::UpdateItem(Object& row, int childIndex)
{
    if (const int index = RealIndex(row); IsInRange(index))
        onInitializeItem(row, childIndex, index);
}

int WrapContent::AxisIndex() const
{
    const auto* view = GetObject().GetInParents<ScrollView>();
    return !view || view->IsVertical() ? 1 : 0;
}

int WrapContent::RealIndex(const Object& row) const
{
    // The divisor stays above zero even when SortByScrollMovement comes here, which has no check
    // of itemSize as Wrap has.
    return static_cast<int>(std::lround(row.LocalPosition()[AxisIndex()] / static_cast<float>(std::max(itemSize, 1))));
}

int WrapContent::Lowest() const
{
    return std::min(minIndex, maxIndex);
}

bool WrapContent::IsInRange(int realIndex) const
{
    return minIndex == maxIndex || (realIndex >= Lowest() && realIndex <= maxIndex);
}

void WrapContent::Cover(int lowest, int highest)
{
    const int axis = AxisIndex();
    const auto count = static_cast<float>(highest - lowest + 1);
    Vec2 size = GetObject().Size();
    Vec2 pivot = GetObject().Pivot();
    size[axis] = count * static_cast<float>(itemSize);
    // Keeps the object's origin at the centre of index 0: for -9 to 0 the pivot is 9.5 / 10 =
    // 0.95, half an item from the upper end.
    pivot[axis] = (0.5F - static_cast<float>(lowest)) / count;
    GetObject().SetSize(size);
    GetObject().SetPivot(pivot);
}
