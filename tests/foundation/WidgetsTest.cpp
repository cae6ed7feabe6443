/*
 * Drives the display and list widgets in a running application and checks what a player would see:
 * places, rows, colours and drawing order. Each test builds its objects in code or from a
 * template, lets frames or seconds pass so that the widgets can react, and then reads the result
 * from the scene. Two tests stop the game's time first, to show that their widgets go by real
 * time.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRoot.h"
#include "foundation/display/DrawingOrder.h"
#include "foundation/display/RealTimeParticle.h"
#include "foundation/display/TPAction.h"
#include "foundation/widgets/RefillGrid.h"
#include "foundation/widgets/ReuseContent.h"
#include "foundation/widgets/UIButtonEx.h"
#include "foundation/widgets/UIGridEx.h"
#include "tests/foundation/FoundationTest.h"
#include "tests/foundation/PooledRow.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;
using Widgets = FoundationTest;

TEST_F(Widgets, AGridCentresItsPartlyFilledLastLine)
{
    UIGridEx& grid = Object::Create("grid").Add<UIGridEx>();
    grid.cell = {100, 50};
    grid.maxPerLine = 3;
    grid.pivot = {};
    // Fills the grid anew with that many rows and lists their places in order. Adding 0.0 turns a
    // negative zero into a plain one, which would otherwise be printed as "-0".
    const auto places = [&](int count) {
        RefillGrid<PooledRow>(grid, PooledRow::Path, std::vector<int>(count), [](PooledRow&, int) {});
        std::string text;
        for (const Object* row : grid.SortedChildren())
            text += fmt::format("{:g},{:g} ", row->LocalPosition().x + 0.0F, row->LocalPosition().y + 0.0F);
        return text;
    };
    // Seven cells at three to a line make two full lines and one cell, which stands in the middle
    // at x 0. Two cells stand half a width, 50, to each side.
    EXPECT_EQ(places(7), "-100,50 0,50 100,50 -100,0 0,0 100,0 0,-50 ");
    EXPECT_EQ(places(2), "-50,0 50,0 ");
    EXPECT_EQ(places(0), "");
    grid.arrangement = Grid::Arrangement::Vertical;
    // The lines are now columns: three cells at x -50, and two at x 50 that are centred at 25 and
    // -25.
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
    // Lists the entries by the order of the row objects, not by their height on the screen, so a
    // reused row shows up as a changed number in its old position.
    const auto entries = [&] {
        std::vector<int> shown;
        for (const PooledRow* row : view.GetAllInChildren<PooledRow>())
            shown.push_back(row->entry);
        return shown;
    };
    app.Run(0.5);
    EXPECT_THAT(entries(), ElementsAre(0, 1, 2, 3));

    Input::Instance().Post({.type = InputEvent::Type::PointerDown, .position = {0, -100}});
    // The pointer is never released, so all moves belong to one drag. At 200 it is 300 above its
    // start, and the row that showed entry 0 now shows entry 4.
    for (const float y : {-70.0F, 200.0F}) {
        Input::Instance().Post({.type = InputEvent::Type::PointerMove, .position = {0, y}});
        app.Frames(3);
    }
    EXPECT_THAT(entries(), ElementsAre(4, 1, 2, 3));
    // Still 100 above the start, which is near enough for the same row to take entry 0 back.
    Input::Instance().Post({.type = InputEvent::Type::PointerMove, .position = {0, 0}});
    app.Frames(3);
    EXPECT_THAT(entries(), ElementsAre(0, 1, 2, 3));
}

TEST_F(Widgets, ARecycledListShowsNoMoreRowsThanItHasEntries)
{
    Object& view = Object::Create("view", &UIRoot::Instance().GetObject());
    view.SetSize({200, 400});
    view.Add<ScrollView>();
    ReuseContent& list = Object::Create("list", &view).Add<ReuseContent>();
    list.PreMakeItems(*MVResource::Load(PooledRow::Path), 5);
    // Twenty entries share the five rows made beforehand, while shorter lists must hide the rows
    // they do not need. The content is as high as all its entries, 20 * 100 = 2000, whatever the
    // number of rows.
    for (const auto& [entries, shown] : {std::pair{20, 5U}, {3, 3U}, {1, 1U}}) {
        list.SetContentInfo(entries, 100, {}, ReuseContent::StartPointType::Top);
        list.ReDisplay();
        app.Frames();
        EXPECT_EQ(view.GetAllInChildren<PooledRow>().size(), shown);
        EXPECT_EQ(list.GetObject().Size().y, entries * 100);
    }
}

TEST_F(Widgets, AHeldButtonTellsOfBothEndsAndItsLabelFollowsItsState)
{
    const Object& root = *MVResource::Instantiate(&UIRoot::Instance().GetObject(), "Foundation/HeldButton");
    UIButtonEx& button = *root.GetInChildren<UIButtonEx>();
    std::string events;
    button.onPressed.Add([&] { events += "down "; });
    button.onReleased.Add([&] { events += "up"; });
    Tap(root, "button");
    EXPECT_EQ(events, "down up");

    const Label& label = *root.GetInChildren<Label>();
    // The label starts in another colour, so the match after enabling shows that the button has
    // set it.
    EXPECT_NE(label.GetColor(), button.NormalColor());
    for (const bool isEnabled : {false, true}) {
        button.SetEnabled(isEnabled);
        app.Frames();
        EXPECT_EQ(label.GetColor(), isEnabled ? button.NormalColor() : button.DisabledColor());
    }
}

TEST_F(Widgets, RealTimeParticlesPlayInAPausedGameAfterHalfASecond)
{
    Time::SetScale(0);
    Object& object = Object::Create("sparks");
    ParticleSystem& sparks = object.Add<ParticleSystem>();
    sparks.sprites = {"cart_star"};
    sparks.rate = 20;
    object.Add<RealTimeParticle>();
    // 0.4 seconds lie within the delay of half a second. After 0.3 more, 0.2 seconds of playing at
    // a rate of 20 leave room for about four particles.
    app.Run(0.4);
    EXPECT_EQ(sparks.ParticleCount(), 0U);
    app.Run(0.3);
    EXPECT_GT(sparks.ParticleCount(), 0U);
}

TEST_F(Widgets, ATemplateSettlesTheLayersOfAllBelowIt)
{
    const Object& root = *MVResource::Instantiate(nullptr, "Foundation/LayeredEffect");
    const SpriteRenderer& spark = *root.GetInChildren<SpriteRenderer>();
    app.Frames();
    EXPECT_EQ(spark.GetObject().Layer(), "Hero");
    EXPECT_EQ(std::pair(spark.SortingLayer(), spark.SortingOrder()), std::pair(std::string("Front"), 4));
    // Show has to take effect at once, as no frame passes before the next check.
    root.Get<EffectLayer>()->Show();
    EXPECT_EQ(std::pair(spark.SortingLayer(), spark.SortingOrder()), std::pair(std::string("Player"), 8));
}

TEST_F(Widgets, LowerObjectsAreDrawnOverHigherOnes)
{
    // The order is -10 times y, with halves rounded away from zero: 1.25 gives -12.5 and so -13,
    // -0.25 gives 2.5 and so 3.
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
    // The place is copied in the callback because the object is gone by the time of the check. The
    // zero it starts from is too far from the target to pass if the callback never ran.
    Vec3 landed(0);
    action->actionComplete = [&] { landed = action->GetObject().LocalPosition(); };
    app.Run(0.7);
    // The reference turns false when the object is destroyed, which must happen between 0.7 and
    // 0.95 seconds of real time.
    EXPECT_TRUE(action);
    app.Run(0.25);
    EXPECT_FALSE(action);
    EXPECT_LT(glm::distance(landed, Vec3(3, -1, 0)), 0.25F);
}

} // namespace
