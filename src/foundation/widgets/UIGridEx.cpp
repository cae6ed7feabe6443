/*
 * Shifts each child by the pivot offset of the line it is in, counting only the children that line
 * really holds.
 */
#include "foundation/widgets/UIGridEx.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(UIGridEx)

void UIGridEx::Arrange(const std::vector<Object*>& children)
{
    const int count = static_cast<int>(children.size());
    const int perLine = maxPerLine > 0 ? maxPerLine : count;
    for (int i = 0; i < count; ++i) {
        const int lines = (count + perLine - 1) / perLine;
        // With 7 children and 3 per line, child 6 is alone in its line: min(3, 7 - 6) is 1.
        const int inItsLine = std::min(perLine, count - i / perLine * perLine);
        Place(*children[i], CellOf(*children[i], i) - PivotOffset(inItsLine, lines));
    }
}
