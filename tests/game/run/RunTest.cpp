/*
 * Builds small stages in memory and puts them where the game looks for a downloaded stage file. A
 * test starts in the town, describes a track and monsters, and calls Ride, which goes through
 * Enter to write the file and change the scene. The cart and the monsters are then read from the
 * stage manager, so the accessors need a loaded stage.
 */
#include "tests/game/run/RunTest.h"

#include "engine/data/JsonFields.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/resources/DataFault.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/seal/NetCrypt.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/StageManager.h"

StageInfoData RunTest::Track(std::initializer_list<Point> points)
{
    StageInfoData stage{.DungeonAsset = "green"};
    for (const Point& point : points)
        stage.WayPoints.push_back({{"Point", point.place.x, point.place.y}, point.tag});
    return stage;
}

StageInfoData RunTest::Straight()
{
    return Track({{{1, 4}, "StartPoint"}, {{5, 4}, "StopPoint"}, {{15, 4}, "EndPoint"}});
}

MonsterInfo RunTest::Standing(Vec2 place, int attack)
{
    MonsterInfo monster{{"Slime (1)", place.x, place.y}};
    monster.attackPoint = attack;
    monster.moveelementarray = {{0, 0, 1, "null"}};
    return monster;
}

void RunTest::StartInTown(std::string_view player)
{
    Json description = Json::Parse(player);
    description.Set("nickname", "Rider");
    Launch({.player = description});
    EnterTown();
}

void RunTest::Enter(std::string_view file, InGameType type)
{
    IngameDungeonContoller::SetGameType(type);
    IngameDungeonContoller::SetSelectedDungeonID(type == InGameType::Tomb ? FirstFloor : FirstStage);
    const std::string name = DataFault::DownloadName(IngameDungeonContoller::SelectedDungeonSceneName());
    // Written before the scene changes, under the download's name and encrypted, so that the
    // loader finds it as it would find a real download.
    Files::Write(Platform::Instance().dataFolder / name, NetCrypt::EncryptRC4WithSha1(file));

    MVSceneManager& scenes = MVSceneManager::Instance();
    pilot->Until([&] { return scenes.GetSceneState() == MVSceneManager::Scene_State::Run; }, "the scene to settle");
    // The last run may have the same cover and path. Waiting for its cart to be destroyed keeps
    // the next wait from matching the old scene; without an earlier cart the reference is null and
    // the wait ends at once.
    const Ref<Cart> earlier = StageManager::Instance().m_Cart;
    scenes.ChangeSceneNoneCheck(MVSceneManager::DungeonScene);
    pilot->Until([&] { return !earlier; }, "the last run to go");
    pilot->Until("DungeonScene.LoadingPanel");
}

void RunTest::Ride(const StageInfoData& stage, InGameType type)
{
    Enter(ToJson(stage).Dump(), type);
    pilot->UntilGone("DungeonScene.LoadingPanel");
}

void RunTest::UntilStanding()
{
    pilot->Until([] { return TheCart().m_ArrivedWayPoint; }, "the cart to stop");
}

Cart& RunTest::TheCart()
{
    return *StageManager::Instance().m_Cart;
}

MonsterMove& RunTest::MonsterAt(std::size_t index)
{
    return *StageManager::monsterObjList().at(index);
}
