/*
 * Drives scroll views, pages, reused rows and a grid in the scene that WidgetScene sets up. A test
 * makes a gesture or changes a setting, lets the application run so that movement can settle, then
 * reads offsets, places or visible areas. Offsets grow from 0 at the start of the content, in
 * interface units.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WrapContent.h"
#include "tests/engine/ui/WidgetScene.h"

#include <map>

using ListTest = WidgetScene;

TEST_F(ListTest, ADragScrollsAndIsNoClick)
{
    const auto& view = The<ScrollView>("list");
    std::vector<int> clicked;
    for (const auto& row : Named("rows").Children())
        row->Get<Button>()->onClick.Add([&, index = row->SiblingIndex()] { clicked.push_back(index); });

    // A slow drag does not coast, so the offset ends at the distance dragged. That brings row 2 to
    // the middle, where the first tap lands, while the second falls outside the view.
    Drag(At("list"), {0, 100}, 0.5);
    app.Run(1);
    EXPECT_NEAR(view.Offset(), 100, 0.01);
    Tap(At("list"));
    Tap(At("list") + Vec2(0, -200));
    EXPECT_THAT(clicked, testing::ElementsAre(2)) << "what is clipped away cannot be hit";
    EXPECT_FALSE(Interface::Instance().VisibleArea(Named("rows").Child(5)));
    EXPECT_NEAR(Interface::Instance().VisibleArea(Named("rows").Child(2)).value().Center().y, At("list").y, 0.01);
}

TEST_F(ListTest, AViewCoastsAndComesToRestWithinItsContentEvenWhileTheGameIsPaused)
{
    // Game time stands still from here, so the view has to move on real time.
    Time::SetScale(0);
    auto& view = The<ScrollView>("list");
    const auto rest = [&] {
        app.Run(3);
        EXPECT_FALSE(view.IsMoving());
        return view.Offset();
    };

    Drag(At("list"), {0, 60});
    // A quick drag of 60 coasts at least as far again.
    EXPECT_GT(rest(), 120);
    Drag(At("list"), {0, 600});
    // The view may be pulled past its end while dragged, then springs back to the limit of 700.
    EXPECT_GT(view.Offset(), 700);
    EXPECT_FLOAT_EQ(rest(), 700);
    TurnWheel(At("list"), 1);
    EXPECT_LT(rest(), 700);

    for (int row = 5; row < 10; ++row)
        Named("rows").Child(row).SetActive(false);
    // Five hidden rows of 100 bring the limit from 700 down to 200, and the view must follow
    // without being touched.
    EXPECT_FLOAT_EQ(rest(), 200) << "the content has shrunk";

    // As while a popup springs open.
    root.SetLocalScale(Vec2(0));
    // At scale 0 places on screen collapse into one point and can't be turned back into local
    // ones, so the reset must work without them.
    view.ResetPosition();
    EXPECT_NEAR(Named("rows").LocalPosition().y, 100, 0.01);
}

TEST_F(ListTest, PagesSnapToTheMiddle)
{
    const auto shownPage = [&] {
        app.Run(2);
        // A page is 300 wide, so this is the number of the page in the middle, whole once the view
        // has snapped.
        return The<ScrollView>("book").Offset() / 300;
    };
    // Moved slowly, 100 is less than half a page and falls back. The same distance as a flick
    // turns it.
    Drag(At("book"), {-100, 0}, 0.5);
    EXPECT_NEAR(shownPage(), 0, 0.001);
    Drag(At("book"), {-100, 0});
    EXPECT_NEAR(shownPage(), 1, 0.001) << "a flick turns the page";
    TurnWheel(At("book"), -1);
    EXPECT_NEAR(shownPage(), 2, 0.001);
    The<CenterOnChild>("pages").CenterOn(Named("pages").Child(3));
    EXPECT_NEAR(shownPage(), 3, 0.001);
    // Page 3 is the last, so the wheel has nowhere further to go.
    TurnWheel(At("book"), -1);
    EXPECT_NEAR(shownPage(), 3, 0.001);
}

TEST_F(ListTest, AFewWrappedRowsShowEveryPartOfALongList)
{
    auto& wrap = The<WrapContent>("wrap");
    std::map<const Object*, int> filledWith;
    // A reused row overwrites its old entry, so the map holds what a row shows now.
    wrap.onInitializeItem = [&](Object& row, int, int realIndex) { filledWith[&row] = realIndex; };
    wrap.SortByScrollMovement();
    const auto shownAt = [&](float offset) {
        The<ScrollView>("longList").JumpTo(offset);
        app.Frames();
        std::vector<int> shown;
        // A sliver of 1 or less is ignored, so a row that merely touches the edge does not count.
        for (const auto& [row, index] : filledWith)
            if (const auto area = Interface::Instance().VisibleArea(*row); area && area->Size().y > 1)
                shown.push_back(index);
        return shown;
    };
    using testing::UnorderedElementsAre;
    // Items count down from 0. At 1010 the view starts part of the way into item 20, so five are
    // in sight. Jumps past either end are held at the limit, where four are.
    EXPECT_THAT(shownAt(1010), UnorderedElementsAre(-20, -21, -22, -23, -24));
    EXPECT_THAT(shownAt(99999), UnorderedElementsAre(-96, -97, -98, -99));
    EXPECT_THAT(shownAt(-50), UnorderedElementsAre(0, -1, -2, -3));
}

TEST_F(ListTest, AGridPlacesItsActiveChildren)
{
    using enum Grid::Arrangement;
    struct Case {
        Grid::Arrangement arrangement;
        int maxPerLine;
        Alignment pivot;
        std::vector<Vec2> places;
    };
    // Places are listed for a, b and c with cells of 100 by 10. By default the line is centred on
    // the grid. With two to a line from the top left, c drops to the next line. Vertically with
    // the pivot at the bottom right, a and b fill the left column and c starts the next one at the
    // top.
    const Case cases[] = {
        {Horizontal, 0, {}, {{-100, 0}, {0, 0}, {100, 0}}},
        {Horizontal, 2, Alignment::TopLeft(), {{0, 0}, {100, 0}, {0, -10}}},
        {Vertical, 2, {{1, 0}}, {{-100, 10}, {-100, 0}, {0, 10}}},
    };

    auto& grid = Object::Create("grid").Add<Grid>();
    // Made out of order and with one hidden, so places must come from the sort and leave no gap.
    for (const char* name : {"c", "hidden", "a", "b"})
        Object::Create(name, &grid.GetObject());
    grid.GetObject().Find("hidden")->SetActive(false);
    grid.cell = {100, 10};
    grid.customSort = [](const Object& a, const Object& b) { return a.Name().compare(b.Name()); };
    for (const bool smooth : {false, true}) {
        for (const Case& each : cases) {
            grid.smooth = smooth;
            grid.arrangement = each.arrangement;
            grid.maxPerLine = each.maxPerLine;
            grid.pivot = each.pivot;
            grid.RepositionLater();
            // Repositioning waits for a frame. Smooth movement gets 45 frames and must then arrive
            // exactly, as the places are compared without tolerance.
            app.Frames(smooth ? 45 : 1);
            std::vector<Vec2> places;
            for (const char* name : {"a", "b", "c"})
                places.emplace_back(grid.GetObject().Find(name)->LocalPosition());
            EXPECT_EQ(places, each.places);
        }
    }
}
