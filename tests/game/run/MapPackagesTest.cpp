/*
 * Instantiates map prefabs straight from their packages into the running town. One test lets a
 * whole collection play for a second and then draws the frame; the other follows a burrowing
 * monster through its hidden and visible phases. The fixture enters the town first, so that the
 * objects run in a live scene.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/resources/MVResource.h"
#include "run/monsters/MonsterMove.h"
#include "tests/game/support/GameTest.h"

namespace {

class MapPackages : public GameTest {
protected:
    MapPackages()
    {
        Launch({.player = Json("midgame")});
        EnterTown();
    }

    static Object& Make(const std::string& package, const std::string& name)
    {
        return *MVResource::Load(package, "Map/" + package + "/" + name)->Instantiate(nullptr);
    }
};

// The content tool cannot know a component's fields, nor whether an animator finds its sprites.
TEST_F(MapPackages, EveryTileAndMonsterPlaysWithoutAFault)
{
    for (const std::string package : {"green", "blue", "yellow", "white", "red", "tomb", "AniMonster"})
        for (const std::filesystem::path entry : MVResource::OpenPackage(package)->Entries())
            if (entry.extension() == ".template")
                Make(package, entry.stem());
    Do("seconds 1");
    Graphics::Instance().Compose();
}

TEST_F(MapPackages, ABurrowerWarnsHarmlesslyEachTimeBeforeItComesOut)
{
    Object& mole = Make("AniMonster", "Mole");
    MonsterMove& move = *mole.Get<MonsterMove>();
    move.m_aMoveElementArray = {{0, 0, 1, "null"}};
    move.m_fDelayTime = move.m_fHideTime = move.m_fRespownTime = 1;
    move.m_RespawnOn = true;
    move.MonsterStart();

    const auto moundShakes = [&] {
        const float before = mole.Find("mound")->Position().x;
        Do("frames 2");
        return mole.Find("mound")->Position().x != before;
    };
    // Each phase lasts 1 s, so this offset puts the checks near 0.5, 1.5, 2.5 and 3.5 s, in the
    // middle of a phase and not at its edge. The two frames spent on each shake check shift them
    // only a little.
    Do("seconds 0.5");
    for (const bool isOut : {false, true, false, true}) {
        EXPECT_EQ(moundShakes(), !isOut);
        EXPECT_EQ(mole.Get<SpriteRenderer>()->IsActiveAndEnabled(), isOut);
        EXPECT_EQ(mole.Get<BoxCollider>()->IsActiveAndEnabled(), isOut);
        Do("seconds 1");
    }
}

} // namespace
