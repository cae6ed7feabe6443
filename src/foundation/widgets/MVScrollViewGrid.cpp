/*
 * Shows a long list through a few row objects. Each fixed step does one of two things: it adds a
 * row until countOfList is reached, or, during a drag, it moves at most one row to the other end
 * and fills it anew. The rows stay in the order of their entries, and itemIndex is the entry after
 * the last one shown. The first entry follows from these two, so a change to one must keep the
 * other in step.
 */
#include "foundation/widgets/MVScrollViewGrid.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/ScrollView.h"
#include "foundation/resources/MVResource.h"

#include <algorithm>

DEFINE_COMPONENT(MVScrollViewGrid, arrangement, maxPerLine, cellWidth, cellHeight, countOfList, defaultOffsetY, uiPath)

void MVScrollViewGrid::RemoveChild()
{
    MVResource::DestroyChildren(GetObject());
    rows.clear();
    dataList.clear();
    itemIndex = 0;
    currentDirection = MovementDirection::VerticalDown;
}

void MVScrollViewGrid::ResetPosition()
{
    for (int index = FirstIndex(); const Ref<Object>& row : rows) {
        const auto [line, inLine] = std::div(index++, std::max(maxPerLine, 1));
        const Vec2 cell = IsVertical() ? Vec2(inLine, -line) : Vec2(line, -inLine);
        row->SetLocalPosition(cell * Vec2(cellWidth, cellHeight) + Vec2(0, defaultOffsetY));
    }
}

void MVScrollViewGrid::OnFixedUpdate()
{
    const auto* view = GetObject().GetInParents<ScrollView>();
    if (view && view->IsDragging())
        FollowDrag(view->Offset());
    else if (itemIndex < countOfList && itemIndex < std::ssize(dataList))
        AddRow();
}

void MVScrollViewGrid::AddRow()
{
    if (Object* row = MVResource::Instantiate(&GetObject(), uiPath)) {
        rows.emplace_back(row);
        Fill(*row, itemIndex++);
        ResetPosition();
    }
}

void MVScrollViewGrid::FollowDrag(float offset)
{
    if (rows.empty())
        return;
    constexpr float Slack = 10;
    const float step = IsVertical() ? cellHeight : cellWidth;
    const int firstLine = FirstIndex() / std::max(maxPerLine, 1);
    // With four single rows of height 200 and itemIndex 6, the first line is 2 and starts at 400.
    // An offset of 611 is 211 beyond it, more than 210, so the first row goes to the end. The
    // slack keeps a row from going back and forth at the edge.
    const float beyondFirstRow = offset - step * static_cast<float>(firstLine);
    if (beyondFirstRow > step + Slack && itemIndex < std::ssize(dataList)) {
        currentDirection = IsVertical() ? MovementDirection::VerticalDown : MovementDirection::HorizontalForward;
        std::ranges::rotate(rows, rows.begin() + 1);
        Fill(*rows.back(), itemIndex++);
    } else if (beyondFirstRow < -Slack && FirstIndex() > 0) {
        currentDirection = IsVertical() ? MovementDirection::VerticalUp : MovementDirection::HorizontalBack;
        std::ranges::rotate(rows, rows.end() - 1);
        // Stepping back first makes FirstIndex the entry before the old first one.
        --itemIndex;
        Fill(*rows.front(), FirstIndex());
    }
    ResetPosition();
}

void MVScrollViewGrid::Fill(Object& row, int index) const
{
    if (auto* item = row.Get<IuiGridItem>())
        item->SetInfo(dataList[index]);
}
