/*
 * Exercises a skeletal animation through small rigs loaded by name: the order of queued clips, the
 * events they fire, the transforms of bones and the exchange of part textures. Model builds an
 * animation and hooks its trigger event to a list of tags, which the tests read after running the
 * application for a while. Requests for missing content must end up in the fault list, whereas a
 * rig with a mistake in its data must throw while it is constructed.
 */
#include "engine/animation/BoneAnimation.h"

#include "engine/core/ContentFaults.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/scene/Template.h"
#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class BoneAnimationTest : public testing::Test {
protected:
    // The rig name is pasted into the JSON text as it is, so it must not need escaping. Every
    // model made here writes to the same list of tags.
    BoneAnimation& Model(const std::string& rig, Object* parent = nullptr)
    {
        const Json json = Json::Parse(R"({"components": {"BoneAnimation": {"rig": ")" + rig + R"("}}})");
        BoneAnimation& model = *Template(json).Instantiate<BoneAnimation>(parent);
        model.onUserTrigger.Add([this](const UserTrigger& trigger) { tags.emplace_back(trigger.tag); });
        return model;
    }

    TestApplication app;
    std::vector<std::string> tags;
};

TEST_F(BoneAnimationTest, QueuedClipsFollowInOrderAndEveryEventFiresOnce)
{
    BoneAnimation& model = Model("TestArm");
    model.PlayQueued("raise");
    model.PlayQueued("twitch");
    model.PlayQueued("rest");
    // A model plays rest on its own before anything is queued, so this is still that first rest.
    // Raise takes over between 0.9 and 1.1 seconds.
    app.Run(0.9);
    EXPECT_TRUE(model.IsPlaying("rest"));
    app.Run(0.2);
    EXPECT_TRUE(model.IsPlaying("raise"));
    app.Run(2.2);
    // The first pair of first and last belongs to the rest that was already running. Raise and
    // twitch add one tag each, then the queued rest fires its pair, and the closing first shows
    // that rest has begun once more.
    EXPECT_THAT(tags, ElementsAre("first", "last", "raised", "twitched", "first", "last", "first"));

    model.PlayQueued("twitch");
    // Play drops the twitch queued just before. If it stayed in the queue, its tag would follow
    // raised.
    model.Play("raise");
    app.Run(1.5);
    EXPECT_FALSE(model.IsPlaying("raise"));
    EXPECT_EQ(tags.back(), "raised") << "playing empties the queue";
    // Raise ended within 1.5 seconds above, so still playing after the same time shows that it
    // repeats.
    model.Play("raise", WrapMode::loop);
    app.Run(1.5);
    EXPECT_TRUE(model.IsPlaying("raise"));
}

TEST_F(BoneAnimationTest, AListenerMayStartAnotherSequence)
{
    BoneAnimation& model = Model("TestArm");
    // The listener replaces the running clip and refills the queue while the model is still
    // reporting an event of the old clip, so the model must cope with changes to both during the
    // call.
    model.onUserTrigger.Add([&](const UserTrigger& trigger) {
        if (trigger.tag == "twitched") {
            model.Play("raise");
            model.PlayQueued("rest");
        }
    });
    model.Play("twitch");
    app.Run(0.5);
    EXPECT_TRUE(model.IsPlaying("raise"));
}

TEST_F(BoneAnimationTest, BoneTransformsFollowThePoseOnGameTime)
{
    BoneAnimation& model = Model("TestArm");
    model.GetObject().SetLocalPosition(Vec2(5, 0));
    // The model is mirrored at x = 5, so a hand at (1, 1) in the model lands at 5 - 1 = 4. At the
    // end of raise it is at (0, 2), which gives (5, 2).
    model.GetObject().SetLocalScale({-1, 1});
    const Object& hand = *model.GetBoneTransform("hand");
    model.Play("raise");
    // With game time stopped, half a second leaves the hand at the start of raise.
    Time::SetScale(0);
    app.Run(0.5);
    EXPECT_EQ(Vec2(hand.Position()), Vec2(4, 1));

    model.unscaledTime = true;
    app.Run(1.5);
    EXPECT_NEAR(glm::distance(Vec2(hand.Position()), Vec2(5, 2)), 0, 1e-4) << "it holds the last pose";
    EXPECT_NEAR(hand.LocalAngle(), 90, 1e-3);

    Object& canvas = Object::Create("canvas");
    canvas.Add<Canvas>();
    // A unit measures 80 below a canvas, so the hand at (1, 1) comes out at (80, 80).
    EXPECT_EQ(Vec2(Model("TestArm", &canvas).GetBoneTransform("hand")->Position()), Vec2(80, 80));
}

TEST_F(BoneAnimationTest, ASwapReachesKeyedPartsAndOnlyItsOwnModel)
{
    BoneAnimation& hero = Model("Archer");
    hero.SwapTexture("Profile_archer", "eye02_basic", "eye02_patch");
    hero.SwapTexture("Profile_archer", "head02_basic", "head02_fox_orange");
    // An unknown replacement is ignored and leaves the fox in place. So does the next swap, which
    // names another profile.
    hero.SwapTexture("Profile_archer", "head02_basic", "head02_unknown");
    hero.SwapTexture("Profile_knight", "head02_basic", "head02_crown_gold");
    // The clip starts after the swaps, so the parts that it shows must still go through them.
    hero.Play("death");
    EXPECT_EQ(hero.BoneSprite("eye")->name, "hero_eye02_patch");
    EXPECT_EQ(hero.BoneSprite("hat")->name, "hero_head02_fox_orange");
    // A second model of the same rig shows the original hat, so swaps must be kept in the model
    // and not in anything shared by the rig.
    EXPECT_EQ(Model("Archer").BoneSprite("hat")->name, "archer_head02_basic");
    hero.RestoreBoneTexture("hat");
    EXPECT_EQ(hero.BoneSprite("hat")->name, "archer_head02_basic");
}

TEST_F(BoneAnimationTest, WhatIsMissingIsAContentFault)
{
    for (const char* rig : {"Cart", "Knight", "Magician", "Archer"})
        Model(rig);
    EXPECT_THAT(ContentFaults::List(), IsEmpty());

    // Playing a clip on a model without a rig adds no fault beyond the one for the rig itself.
    Model("Nobody").Play("idle");
    BoneAnimation& model = Model("TestArm");
    model.Play("dance");
    EXPECT_EQ(model.GetBoneTransform("tail"), nullptr);
    app.Frames(2);
    // An unknown clip does not interrupt the one that is playing.
    EXPECT_TRUE(model.IsPlaying("rest"));
    EXPECT_THAT(ContentFaults::List(),
                ElementsAre("missing rig: Nobody", "missing clip: TestArm/dance", "missing bone: TestArm/tail"));
}

TEST(RigTest, AMistakeIsRefusedByName)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": {"a": {"parent": "b"}}})", "a: unknown parent"},
        {R"({"bones": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", "circle"},
        {R"({"clips": {"c": {}}})", "c: a clip needs a length"},
        {R"({"clips": {"c": {"length": 1, "keys": {"tail": {"x": 1}}}}})", "unknown bone \"tail\""},
        {R"({"clips": {"c": {"length": 1, "keys": {"a": {"x": {"2": 0}}}}}})", "c: a: not a time within the clip"},
        {R"({"clips": {"c": {"length": 1, "keys": {"a": {"x": [[0, "wobbly"]]}}}}})", "wobbly"}};
    for (const auto& [text, message] : cases)
        EXPECT_THAT([json = Json::Parse(text)] { Rig{json}; }, testing::ThrowsMessage<JsonError>(HasSubstr(message)));
}

} // namespace
