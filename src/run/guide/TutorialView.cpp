/*
 * Shows a guide page by page while game time stands still. Enabling it turns to page 0 and sets
 * the time scale to 0; disabling it sets the scale to 1. Both buttons go through TurnTo, which
 * ignores a page out of range, and RefreshPage then redraws everything from curPage.
 */
#include "run/guide/TutorialView.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "foundation/text/Texts.h"

#include <algorithm>

namespace {
constexpr std::array Descriptions{"GAMEGUIDE_01", "GAMEGUIDE_02", "GAMEGUIDE_03", "GAMEGUIDE_04"};
} // namespace

DEFINE_COMPONENT(TutorialView, buttonPrev, buttonNext, labelTitle, labelDesc, labelLastDesc, showObject, curPage,
                 curObject)

void TutorialView::OnCreate()
{
    Base::OnCreate();
    buttonPrev->onClick.Add(Bind(&TutorialView::OnButtonPrev));
    buttonNext->onClick.Add(Bind(&TutorialView::OnButtonNext));
}

void TutorialView::OnEnable()
{
    Base::OnEnable();
    TurnTo(0);
    Time::SetScale(0);
}

void TutorialView::OnDisable()
{
    Time::SetScale(1);
}

int TutorialView::PageCount() const
{
    // The shorter list decides: 5 pictures and 4 texts make 4 pages, so curPage is a valid index
    // into both.
    return static_cast<int>(std::min(showObject.size(), Descriptions.size()));
}

void TutorialView::TurnTo(int page)
{
    if (page < 0 || page >= PageCount())
        return;
    curPage = page;
    RefreshPage();
}

void TutorialView::RefreshPage()
{
    const auto page = static_cast<std::size_t>(curPage);
    curObject = showObject[page].Get();
    for (const Ref<Object>& picture : showObject)
        picture->SetActive(picture.Get() == curObject.Get());

    const bool isLast = curPage + 1 == PageCount();
    // Set on the last page too, although the label is hidden there, because labelLastDesc copies
    // its text from it.
    labelDesc->SetText(TextOf(Descriptions[page]));
    labelDesc->SetActive(!isLast);
    // That label belongs to the last page's object.
    if (isLast)
        labelLastDesc->SetText(labelDesc->Text());
    buttonPrev->SetActive(curPage > 0);
    buttonNext->SetActive(!isLast);
}
