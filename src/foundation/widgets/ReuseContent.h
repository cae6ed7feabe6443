#pragma once

// A long list of recycled rows that makes its own rows from a template and starts at its top or at its bottom.

#include "engine/data/Fields.h"
#include "engine/ui/WrapContent.h"

class Template;

class ReuseContent : public WrapContent {
    COMPONENT(ReuseContent, WrapContent)

public:
    enum class StartPointType { Top, Bottom };

    // Does nothing without a row template.
    void Init();
    void PreMakeItems(const Template& row, int count);
    void SetContentInfo(int loopCount, int size, Action<Object&, int, int> callback, StartPointType startPoint);
    // Sets the range of the real indices: up to 0 from the top, or up from 0 at the bottom.
    void SetStartPoint();
    void ReDisplay();
    // Fills every row that is shown again.
    void UpdateAll();

    void OnStart() override;

private:
    // A resource path.
    std::string rowTemplate;
    int ItemCount = 0;
    int MakeMinCount = 0;
    StartPointType StartPoint = StartPointType::Top;
    int InitCount = 0;
};

ENUM_NAMES(ReuseContent::StartPointType, Top, Bottom)
