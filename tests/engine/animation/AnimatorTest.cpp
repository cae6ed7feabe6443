/*
 * Plays the TestBeast controller on a parent with one child that carries the sprite, and checks
 * which clip runs and what the clips leave behind on position, tint and scale. The application is
 * the first member because objects are instantiated while the later members are initialized. Each
 * test then sets parameters on the animator and lets the application run for some seconds before
 * it reads the result from the child.
 */
#include "engine/animation/Animator.h"

#include "engine/core/ContentFaults.h"
#include "engine/data/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

namespace {

class AnimatorTest : public testing::Test {
protected:
    TestApplication app;
    // The child rests at scale 3, so a clip that doubles it shows 6 and must give back 3.
    Object& beast = *Template(Json::Parse(R"({"components": {"Animator": {"controller": "TestBeast"}},
        "children": [{"name": "body", "scale": 3, "components": {"SpriteRenderer": {}}}]})"))
                         .Instantiate();
    Animator& animator = *beast.Get<Animator>();
    SpriteRenderer& body = *beast.GetInChildren<SpriteRenderer>();
};

TEST_F(AnimatorTest, FramesShareTheClipEvenly)
{
    for (const char* sprite : {"cart_star", "cart_dust", "cart_star"}) {
        // The runs add up, so the sprite is read near 0.4, 0.8 and 1.2 seconds after the start.
        app.Run(0.4);
        EXPECT_EQ(body.SpriteName(), sprite);
    }
}

TEST_F(AnimatorTest, ATriggerPlaysOnceAndLeavesNoTraceOnAnObjectThatMovedMeanwhile)
{
    animator.Stop();
    animator.SetTrigger("hit");
    app.Run(0.2);
    EXPECT_NEAR(beast.LocalPosition().x, 2, 0.01);
    EXPECT_EQ(body.Tint(), (Color{1, 0, 0}));
    EXPECT_EQ(body.GetObject().LocalScale(), Vec2(6));

    // The clip has pushed x to about 2 here, so this puts the beast at about 12. At the end x must
    // be 10: the clip takes back its own 2 and keeps the move made from outside.
    beast.SetLocalPosition(beast.LocalPosition() + Vec3(10, 0, 0));
    animator.SetTrigger("hit");
    app.Run(0.3);
    EXPECT_TRUE(animator.IsPlaying("flinch"));
    app.Run(0.2);
    EXPECT_TRUE(animator.IsPlaying("walk"));
    EXPECT_NEAR(beast.LocalPosition().x, 10, 1e-4);
    EXPECT_EQ(body.Tint(), Color{});
    EXPECT_EQ(body.GetObject().LocalScale(), Vec2(3));
}

TEST_F(AnimatorTest, ABoolHoldsItsState)
{
    EXPECT_TRUE(animator.HasBool("SHOW"));
    // A trigger is a parameter too, but not a bool.
    EXPECT_FALSE(animator.HasBool("hit"));
    animator.SetBool("SHOW", false);
    app.Run(0.5);
    EXPECT_EQ(body.Tint().a, 0);
    // The child is switched off, not the object with the animator, so the animator can still react
    // when SHOW becomes true again.
    EXPECT_FALSE(body.GetObject().IsActive());
    animator.SetBool("SHOW", true);
    app.Frames();
    EXPECT_TRUE(animator.IsPlaying("walk"));
    EXPECT_EQ(body.Tint().a, 1);
}

TEST_F(AnimatorTest, AWidgetIsKeyedLikeASpriteInTheWorld)
{
    // The same controller drives a Sprite below a Panel here, instead of a SpriteRenderer.
    Object& popup = *Template(Json::Parse(R"({"components": {"Panel": {}, "Animator": {"controller": "TestBeast"}},
        "children": [{"name": "body", "components": {"Sprite": {}}}]})"))
                         .Instantiate();
    const Sprite& sprite = *popup.GetInChildren<Sprite>();
    app.Frames();
    EXPECT_EQ(sprite.SpriteName(), "cart_star");
    popup.Get<Animator>()->SetBool("SHOW", false);
    app.Run(0.3);
    EXPECT_EQ(sprite.Alpha(), 0);
}

TEST_F(AnimatorTest, HidingAndShowingStartsItAnew)
{
    animator.Play("flinch");
    app.Run(0.2);
    // This trigger is still pending when the beast is hidden. It must be forgotten, or flinch
    // would play instead of walk after the beast is shown again.
    animator.SetTrigger("hit");
    beast.SetActive(false);
    beast.SetActive(true);
    app.Frames();
    EXPECT_TRUE(animator.IsPlaying("walk"));
    EXPECT_NEAR(beast.LocalPosition().x, 0, 1e-4);

    animator.SetTrigger("sneeze");
    EXPECT_THAT(ContentFaults::List(), testing::ElementsAre("missing animator parameter: TestBeast/sneeze"));
}

} // namespace
