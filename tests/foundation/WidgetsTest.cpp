#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRoot.h"
#include "foundation/display/DrawingOrder.h"
#include "foundation/display/TPAction.h"
#include "foundation/widgets/RefillGrid.h"
#include "foundation/widgets/UIGridEx.h"
#include "tests/foundation/FoundationTest.h"
#include "tests/foundation/PooledRow.h"

namespace {

using testing::ElementsAre;
using Widgets = FoundationTest;

TEST_F(Widgets, AGridCentresItsPartlyFilledLastLine)
{
    UIGridEx& grid = Object::Create("grid").Add<UIGridEx>();
    grid.cell = {100, 50};
    grid.maxPerLine = 3;
    grid.pivot = {};
    const auto places = [&](int count) {
        RefillGrid<PooledRow>(grid, PooledRow::Path, std::vector<int>(count), [](PooledRow&, int) {});
        std::string text;
        for (const Object* row : grid.SortedChildren())
            text += fmt::format("{:g},{:g} ", row->LocalPosition().x + 0.0F, row->LocalPosition().y + 0.0F);
        return text;
    };
    EXPECT_EQ(places(7), "-100,50 0,50 100,50 -100,0 0,0 100,0 0,-50 ");
    EXPECT_EQ(places(2), "-50,0 50,0 ");
    EXPECT_EQ(places(0), "");
    grid.arrangement = Grid::Arrangement::Vertical;
    EXPECT_EQ(places(5), "-50,50 -50,0 -50,-50 50,25 50,-25 ");
}

TEST_F(Widgets, AnIncrementalListBringsItsRowsRoundAsItIsDragged)
{
    Object& view = Object::Create("view", &UIRoot::Instance().GetObject());
    view.SetSize({200, 400});
    view.Add<ScrollView>();
    MVScrollViewGrid& list = Object::Create("list", &view).Add<MVScrollViewGrid>();
    for (int entry = 0; entry < 9; ++entry)
        list.AddItem(PooledRow::Path, entry);
    const auto entries = [&] {
        std::vector<int> shown;
        for (const PooledRow* row : view.GetAllInChildren<PooledRow>())
            shown.push_back(row->entry);
        return shown;
    };
    app.Run(0.5);
    EXPECT_THAT(entries(), ElementsAre(0, 1, 2, 3));

    Input::Instance().Post({.type = InputEvent::Type::PointerDown, .position = {0, -100}});
    for (const float y : {-70.0F, 200.0F}) {
        Input::Instance().Post({.type = InputEvent::Type::PointerMove, .position = {0, y}});
        app.Frames(3);
    }
    EXPECT_THAT(entries(), ElementsAre(4, 1, 2, 3));
    Input::Instance().Post({.type = InputEvent::Type::PointerMove, .position = {0, 0}});
    app.Frames(3);
    EXPECT_THAT(entries(), ElementsAre(0, 1, 2, 3));
}

TEST_F(Widgets, LowerObjectsAreDrawnOverHigherOnes)
{
    for (const auto& [y, order] : {std::pair{1.25F, -13}, {-0.25F, 3}}) {
        Object& object = Object::Create("prop");
        object.SetPosition(Vec2(0, y));
        const SpriteRenderer& renderer = object.Add<SpriteRenderer>();
        object.Add<OrderByPosition>();
        app.Frames();
        EXPECT_EQ(renderer.SortingOrder(), order);
    }
}

TEST_F(Widgets, AThrownObjectLandsAndGoesEvenWhileTheGameIsPaused)
{
    Time::SetScale(0);
    const Ref<TPAction> action = Object::Create("coin").Add<TPAction>();
    action->destPos = {3, -1, 0};
    Vec3 landed(0);
    action->actionComplete = [&] { landed = action->GetObject().LocalPosition(); };
    app.Run(0.7);
    EXPECT_TRUE(action);
    app.Run(0.25);
    EXPECT_FALSE(action);
    EXPECT_LT(glm::distance(landed, Vec3(3, -1, 0)), 0.25F);
}

} // namespace
