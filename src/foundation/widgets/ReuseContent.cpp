/*
 * Builds the rows from the template, sets the range of indices and then lets the base class sort
 * and wrap them. The rows must exist before ReDisplay, which works on what is there, and
 * SetContentInfo must set the range before it too.
 */
#include "foundation/widgets/ReuseContent.h"

#include "engine/scene/DefineComponent.h"
#include "foundation/resources/MVResource.h"

DEFINE_COMPONENT(ReuseContent, rowTemplate, ItemCount, MakeMinCount, StartPoint)

void ReuseContent::OnStart()
{
    Base::OnStart();
    Init();
}

void ReuseContent::Init()
{
    const std::shared_ptr<Template> row = rowTemplate.empty() ? nullptr : MVResource::Load(rowTemplate);
    if (!row)
        return;
    PreMakeItems(*row, MakeMinCount);
    // No callback is given, and this replaces one set earlier, so a caller that wants its own has
    // to call SetContentInfo after Init.
    SetContentInfo(ItemCount, itemSize, {}, StartPoint);
    ReDisplay();
}

void ReuseContent::PreMakeItems(const Template& row, int count)
{
    for (int i = 0; i < count; ++i)
        row.Instantiate(&GetObject());
}

void ReuseContent::SetContentInfo(int loopCount, int size, Action<Object&, int, int> callback,
                                  StartPointType startPoint)
{
    // An extent of 0 would make the list endless.
    InitCount = loopCount == 1 ? -1 : loopCount - 1;
    itemSize = size;
    onInitializeItem = std::move(callback);
    StartPoint = startPoint;
    SetStartPoint();
}

void ReuseContent::SetStartPoint()
{
    // Ten entries give an InitCount of 9, so the range is -9 to 0 from the top and 0 to 9 from the
    // bottom.
    minIndex = StartPoint == StartPointType::Top ? -InitCount : 0;
    maxIndex = StartPoint == StartPointType::Top ? 0 : std::abs(InitCount);
}

void ReuseContent::ReDisplay()
{
    SortByScrollMovement();
    Wrap();
}

void ReuseContent::UpdateAll()
{
    for (int i = 0; i < GetObject().ChildCount(); ++i)
        if (Object& row = GetObject().Child(i); row.IsActiveSelf())
            UpdateItem(row, i);
}
