#pragma once

// The base of the tests that ride small stages of their own, put in the place of the downloaded ones.

#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "run/cart/Cart.h"
#include "run/stage/StageInfoData.h"
#include "tests/game/support/GameTest.h"

class RunTest : public GameTest {
protected:
    static constexpr int FirstStage = 20001;
    static constexpr int FirstFloor = 40001;

    struct Point {
        Vec2 place;
        const char* tag;
    };

    static StageInfoData Track(std::initializer_list<Point> points);
    // From x 1 to x 15 at the height 4, with a stop at x 5.
    static StageInfoData Straight();
    static MonsterInfo Standing(Vec2 place, int attack);

    // With the first stage cleared, so that no guide opens, unless the description says otherwise.
    void StartInTown(std::string_view player = R"({"clearedStages": 1})");
    // Loads the run's scene with that text as the stage file.
    void Enter(std::string_view file, InGameType type = InGameType::Default);
    // The same, up to the frame in which the loading cover goes.
    void Ride(const StageInfoData& stage, InGameType type = InGameType::Default);
    void UntilStanding();

    static Cart& TheCart();
    static Vec2 CartPlace() { return TheCart().GetObject().Position(); }
    static MonsterMove& MonsterAt(std::size_t index);
};
