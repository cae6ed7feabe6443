#pragma once

// A list, on a child of a scroll view, that builds a few rows, one in each fixed step, and then moves them from one end
// to the other as the player drags.

#include "engine/ui/Grid.h"

#include <any>
#include <deque>

// What a row of the list must be able to do.
class IuiGridItem {
public:
    virtual ~IuiGridItem() = default;
    virtual void SetInfo(const std::any& data) = 0;
    virtual void Refresh() = 0;
};

class MVScrollViewGrid : public Component {
    COMPONENT(MVScrollViewGrid, Component)

public:
    enum class MovementDirection { VerticalUp, VerticalDown, HorizontalForward, HorizontalBack };

    // Appends an entry, to be shown by a row from the template at that path.
    template <class T>
    void AddItem(std::string_view path, T data)
    {
        uiPath = path;
        dataList.emplace_back(std::move(data));
    }
    // Empties the list.
    void RemoveChild();
    // Puts each row at the place of its entry.
    virtual void ResetPosition();

    // The way that the rows last went round.
    MovementDirection CurrentDirection() const { return currentDirection; }

    void OnFixedUpdate() override;

private:
    void AddRow();
    void FollowDrag(float offset);
    void Fill(Object& row, int index) const;
    bool IsVertical() const { return arrangement != Grid::Arrangement::Horizontal; }
    int FirstIndex() const { return itemIndex - static_cast<int>(rows.size()); }

    Grid::Arrangement arrangement = Grid::Arrangement::Vertical;
    int maxPerLine = 1;
    float cellWidth = 200;
    float cellHeight = 200;
    // The number of row objects.
    int countOfList = 4;
    float defaultOffsetY = 0;
    std::string uiPath;

    MovementDirection currentDirection = MovementDirection::VerticalDown;
    std::vector<std::any> dataList;
    // They show the entries that end just before itemIndex.
    std::deque<Ref<Object>> rows;
    int itemIndex = 0;
};
