// What a player sees is what counts: nothing hits from outside its drawing, and the HUD covers nothing that matters.

#include "engine/animation/BoneAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "foundation/tables/StageTables.h"
#include "run/stage/StageManager.h"
#include "tests/game/run/RunTest.h"

#include <set>

namespace {

class FairnessTest : public RunTest {
protected:
    // Runs before each test, so the helpers find a cart, a main camera and a HUD. The cart is not
    // sent off, so the camera stays on the first page.
    FairnessTest()
    {
        StartInTown();
        StageInfoData stage = Straight();
        stage.HeroWayPoints = {{{{"HeroPoint", 14, 5}, "HeroPoint"}}};
        Ride(stage);
    }

    static void ExpectInside(const Object& object, const Rect& drawing)
    {
        // Strictly smaller on both axes, so a box of the drawing's own size fails as well.
        const Rect box = object.Get<BoxCollider>()->WorldBounds();
        EXPECT_LT(box.Size().x, drawing.Size().x) << object.Name();
        EXPECT_LT(box.Size().y, drawing.Size().y) << object.Name();
        EXPECT_TRUE(drawing.Contains(box.Center())) << object.Name();
    }

    // The part of the HUD that lies over that area of the first page; empty if none does.
    static std::string CoverOf(const Rect& area)
    {
        const Camera& camera = *Camera::Main();
        // The HUD is measured in interface units, so the corners of the area are converted through
        // the camera first.
        const Rect shown{UIRoot::FromWorld(camera, Vec3(area.min, 0)), UIRoot::FromWorld(camera, Vec3(area.max, 0))};
        // The first part that overlaps ends the search, so a failure names one part even if
        // several cover the area.
        for (const char* part : {"InGameUIControl/timerPlate", "InGameUIControl.m_HeroNavigationControl",
                                 "InGameUIControl.buttonPause", "DungeonKeyListener.releasedLook"})
            if (Interface::Instance().VisibleArea(pilot::Target::Require(part).GetObject()).value().Overlaps(shown))
                return part;
        return {};
    }

    // The HUD covers the same spot on every page, so higher places are folded down by the page
    // height: with pages of 9, y 21 becomes 3.
    static Vec2 OnFirstPage(Vec2 place) { return {place.x, std::fmod(place.y, float{StageLayout::PageHeight})}; }
};

TEST_F(FairnessTest, HitBoxesAreSmallerThanTheDrawings)
{
    std::vector<Object*> foes{MVResource::Instantiate(nullptr, "Prefab/ScenePrefab/InDungeon/IGFollowMonster")};
    for (const std::filesystem::path entry : MVResource::OpenPackage("AniMonster")->Entries())
        if (entry.extension() == ".template")
            foes.push_back(
                MVResource::Load("AniMonster", "Map/AniMonster/" + entry.stem().string())->Instantiate(nullptr));
    // What has no box cannot be measured; the count below makes sure that enough is left to check.
    std::erase_if(foes, [](const Object* foe) { return !foe->Get<BoxCollider>(); });
    EXPECT_GT(foes.size(), 1U);
    for (const Object* foe : foes)
        ExpectInside(*foe, foe->GetInChildren<SpriteRenderer>()->Bounds());

    // The sprite is measured in interface units and the collider in world units, hence the
    // division.
    const Vec2 tub = TheCart().GetObject().GetInChildren<BoneAnimation>()->BoneSprite("tub")->Bounds().Size() /
                     InterfaceUnitsPerWorldUnit;
    ExpectInside(*TheCart().GetObject().Find("MonsterCollider"), {CartPlace() - tub / 2.0F, CartPlace() + tub / 2.0F});
}

TEST_F(FairnessTest, NoTrackAndNoHeroIsUnderTheHud)
{
    constexpr float RailHalfWidth = 0.3F;
    // From his feet, with the symbol over his head and some air above that.
    constexpr Rect HeroArea{{-1, -0.1F}, {0.7F, 1.6F}};

    // A set, so that a scene named by several rows is walked once.
    std::set<std::string> names;
    for (const auto& row : MV::Table::StageInfoTableLoader::Instance().ToList())
        names.insert(row.sceneName);
    for (const auto& row : MV::Table::TombInfoTableLoader::Instance().ToList())
        names.insert(row.sceneName);

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const StageInfoData stage = StageManager::ReadStage(name).value();
        for (std::size_t i = 1; i < stage.WayPoints.size(); ++i) {
            const Vec3 end = stage.WayPoints[i].Position();
            // Walks the leg in steps of 1. MoveTowards does not pass its target but lands on it,
            // so the exact comparison ends the loop: from x 1 to 3.5 it looks at 2, 3 and 3.5.
            for (Vec3 rail = stage.WayPoints[i - 1].Position(); rail != end;) {
                rail = MoveTowards(rail, end, 1);
                const Vec2 place = OnFirstPage(rail);
                EXPECT_EQ(CoverOf({place - RailHalfWidth, place + RailHalfWidth}), "") << rail.x << ", " << rail.y;
            }
        }
        for (const HeroWayPointInfo& hero : stage.HeroWayPoints.value()) {
            const Vec2 feet = OnFirstPage(hero.Position());
            // The area reaches 1.6 above his feet and has to end on the same page, or folding it
            // onto the first page would compare its top with the wrong spot.
            EXPECT_LT(feet.y + HeroArea.max.y, StageLayout::PageHeight);
            EXPECT_EQ(CoverOf({feet + HeroArea.min, feet + HeroArea.max}), "");
        }
    }
}

} // namespace
