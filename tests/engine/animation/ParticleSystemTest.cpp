/*
 * Counts living particles of a burst and of an endless stream that is its child, first as the
 * engine steps them and then as the test steps them by hand. Stop, Clear, Play and Simulate are
 * called on the parent and must reach the child as well.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/scene/Template.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

namespace {

class ParticleSystemTest : public testing::Test {
protected:
    TestApplication app;
    ParticleSystem& burst = *Template(Json::Parse(R"({
        "components": {"ParticleSystem": {"sprites": ["cart_star"], "burst": 5, "delay": 0.2, "lifetime": 1}},
        "children": [{"components": {"ParticleSystem": {"rate": 10, "loop": true, "lifetime": 2}}}]})"))
                                 .Instantiate<ParticleSystem>();
    ParticleSystem& stream = *burst.GetObject().Child(0).Get<ParticleSystem>();
};

TEST_F(ParticleSystemTest, ABurstComesOnceAndAStreamGoesOnUntilStopped)
{
    app.Run(0.1);
    EXPECT_EQ(burst.ParticleCount(), 0U);
    app.Run(0.5);
    EXPECT_EQ(burst.ParticleCount(), 5U);
    app.Run(3);
    EXPECT_EQ(burst.ParticleCount(), 0U);
    EXPECT_FALSE(burst.IsEmitting());
    EXPECT_NEAR(stream.ParticleCount(), 20, 1);

    burst.Stop();
    app.Run(1);
    // Stopping ends the emission but lets living particles age. After one of their two seconds,
    // half of the 20 are left.
    EXPECT_NEAR(stream.ParticleCount(), 10, 1);
    burst.Clear();
    burst.Play();
    app.Run(0.55);
    EXPECT_EQ(burst.ParticleCount(), 5U);
    // 0.55 seconds at 10 a second make 5.5, of which 5 are complete.
    EXPECT_EQ(stream.ParticleCount(), 5U);
}

TEST_F(ParticleSystemTest, SteppingByHandWorksInAPauseAndReplacesTheEnginesSteps)
{
    Time::SetScale(0);
    app.Run(1);
    EXPECT_EQ(stream.ParticleCount(), 0U);
    burst.Simulate(0.55F);
    Time::SetScale(1);
    // Once stepped by hand, the system no longer moves with the engine, so three more seconds
    // change nothing.
    app.Run(3);
    EXPECT_EQ(burst.ParticleCount(), 5U);
    EXPECT_EQ(stream.ParticleCount(), 5U);

    // A huge step must lead to the same steady state as many small ones.
    burst.Simulate(1e9F);
    EXPECT_EQ(burst.ParticleCount(), 0U);
    EXPECT_NEAR(stream.ParticleCount(), 20, 1);
}

} // namespace
