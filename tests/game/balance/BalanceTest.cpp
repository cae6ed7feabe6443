// Rides every stage and every tomb floor, and prints a line of attempts, time and damage for each. With
// TRUNDLE_STAGE_SHOTS set to a folder, the careful rides leave a picture of every page there.

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/tables/StageTables.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "run/cart/Cart.h"
#include "run/heroes/HeroObjectManager.h"
#include "run/stage/StageManager.h"
#include "serverlink/NetTask.h"
#include "tests/game/support/GameTest.h"
#include "tools/pilot/CarefulRider.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

using MV::Table::StageInfoTableLoader;
using MV::Table::TombInfoTableLoader;
using pilot::RideResult;

// Holds what the stage and the tomb suites share. A test calls StartAt first, for a tomb then
// ChooseTomb, and after that rides as often as it likes: ExpectCarefulWin repeats Ride until a win
// and checks the outcome, while the holding test calls Ride and Report itself.
class BalanceTest : public GameTest {
protected:
    static constexpr int MostAttempts = 3;
    static constexpr std::size_t MostDrawCalls = 15;
    static constexpr int FramesBetweenSamples = 30;

    // The hit points and the speed are at that level. The one artifact there is adds 15% to the hit points.
    void StartAt(int level, bool withHeartstone = false)
    {
        // The 5 dungeons and tomb 103 match the highest numbers given to the two suites below, so
        // a harder entry there needs a change here too.
        Json player = Json::Parse(R"({"nickname": "Rider", "clearedDungeons": 5, "inventoryLevel": 99,
            "hardestTomb": 103, "holdings": {"103": 99, "105": 99}, "artifactLevel": 1, "openSlots": 1})");
        player.Set("abilityLevel", level);
        if (withHeartstone)
            player.Set("equipped", Json::Parse("[30001]"));
        Launch({.player = player});
        EnterTown();
    }

    void ChooseTomb(int difficulty)
    {
        SelectTombLevelPacket request;
        request.requestData.tombLevel = difficulty;
        // The callback writes to this local, so the method must not return before the answer has
        // come.
        bool isChosen = false;
        NetTask<SelectTombLevelPacket, SelectTombLevelResPacket>().Request(
            request, [&](const SelectTombLevelResPacket& answer) {
                DungeonController().SetTombData(answer.returnData.selectedTombData.value());
                isChosen = true;
            });
        pilot->Until([&] { return isChosen; }, "the choice of the difficulty");
    }

    // Takes the rider as a temporary, since one rider serves for one attempt.
    RideResult Ride(pilot::Rider&& rider, InGameType type, int id, const std::function<void()>& afterFrame = {})
    {
        // The selection has to stand before the scene changes, and it stays afterwards, which is
        // where the messages and Report get the scene's name.
        IngameDungeonContoller::SetGameType(type);
        IngameDungeonContoller::SetSelectedDungeonID(id);
        MVSceneManager::Instance().ChangeSceneNoneCheck(MVSceneManager::DungeonScene);
        const RideResult result = rider.Ride(afterFrame);
        // Tombs and stages end with different popups. Waiting for the button means that the run is
        // over before the next one begins.
        pilot->Until(type == InGameType::Tomb ? "TombResultPopUp.oKBtn" : "SummaryPopUpControl.buttonGoLobby");
        return result;
    }

    void ExpectCarefulWin(InGameType type, int id)
    {
        int attempts = 0;
        RideResult result;
        std::size_t drawCalls = 0;
        // Ride gets a fresh copy of this for every attempt, so the frame counts start again at 0,
        // while drawCalls is shared and keeps the highest value of all attempts.
        const auto watch = [&, photograph = Photographer(), frames = 0]() mutable {
            // Looks at every 30th frame, and only while exactly one popup is listed, so frames
            // with another one on top don't count towards the limit.
            if (++frames % FramesBetweenSamples == 0 && pilot->Popups().size() == 1)
                drawCalls = std::max(drawCalls, Graphics::Instance().Compose().Batches().size());
            if (photograph)
                photograph();
        };
        // A win at the second attempt leaves attempts at 2. Three losses leave it at 4, because
        // the failing test still counts up, hence the min in the report.
        while (!result.won && ++attempts <= MostAttempts)
            result = Ride(pilot::CarefulRider(*pilot, attempts), type, id, watch);
        EXPECT_LE(drawCalls, MostDrawCalls) << IngameDungeonContoller::SelectedDungeonSceneName();
        EXPECT_TRUE(result.won) << IngameDungeonContoller::SelectedDungeonSceneName();
        // These are the heroes of the last ride, so they must be checked before another scene is
        // loaded.
        for (const Ref<Hero>& hero : HeroObjectManager::Instance().GetCurStageHeroes())
            EXPECT_TRUE(hero->m_IsVisited) << IngameDungeonContoller::SelectedDungeonSceneName();
        Report("careful", std::min(attempts, MostAttempts), result);
    }

    // Reads the selection and the cart's hit points from the game itself, so it has to be called
    // before the next ride replaces them.
    static void Report(std::string_view rider, int attempts, const RideResult& result)
    {
        fmt::print("| {} | {:9} | {:7} | {} | {:4} | {:3.0f} s | {:3} of {} HP |\n",
                   IngameDungeonContoller::SelectedDungeonID(), IngameDungeonContoller::SelectedDungeonSceneName(),
                   rider, attempts, result.won ? "won" : "lost", result.seconds, result.damage,
                   StageManager::Instance().m_Cart->m_HpMax);
    }

private:
    // Takes each page when the camera has rested on it for a moment.
    std::function<void()> Photographer()
    {
        // Without the variable the function is empty, which the caller tests before each call.
        const char* album = std::getenv("TRUNDLE_STAGE_SHOTS");
        if (!album)
            return {};
        return [this, album, height = 0.0F, frames = 0]() mutable {
            constexpr int Moment = 90;
            const float now = Camera::Main()->GetObject().LocalPosition().y;
            // Stores the new height and compares it with the one before, so the slightest movement
            // sets the count back to 0.
            frames = std::exchange(height, now) == now ? frames + 1 : 0;
            // Equality and not "at least", so a rest of 200 frames gives one picture, at the 90th.
            // Pages are counted from 0 but named from 1.
            if (frames == Moment)
                pilot->Shot(fmt::format("{}/{}-{}.png", album, IngameDungeonContoller::SelectedDungeonSceneName(),
                                        StageLayout::PageOf(now) + 1));
        };
    }
};

struct Dungeon {
    int number;
    // No more than the quests have forced on a player who enters it, and what one is likely to have who leaves it.
    int leastLevel;
    int likelyLevel;
};

class DungeonBalance : public BalanceTest, public testing::WithParamInterface<Dungeon> {};

// Each stage gets its own attempts, and a lost one doesn't stop the others from being ridden and
// reported.
TEST_P(DungeonBalance, WaitingForGapsClearsEveryStage)
{
    StartAt(GetParam().leastLevel);
    for (const auto& stage : StageInfoTableLoader::Instance().ToList())
        if (stage.dungeonNum == GetParam().number)
            ExpectCarefulWin(InGameType::Default, stage.idNum);
}

TEST_P(DungeonBalance, HoldingTheButtonClearsTheFirstStageAndNoneAfterTheFirstDungeon)
{
    const bool isFirstDungeon = GetParam().number == 1;
    // From the second dungeon on the player also wears the artifact, so holding the button has to
    // fail even with the extra hit points.
    StartAt(GetParam().likelyLevel, !isFirstDungeon);
    for (const auto& stage : StageInfoTableLoader::Instance().ToList()) {
        if (stage.dungeonNum != GetParam().number)
            continue;
        const RideResult result = Ride(pilot::HoldingRider(*pilot), InGameType::Default, stage.idNum);
        Report("holding", 1, result);
        // In the first dungeon just floor 1 is judged, and must be won; its other floors are only
        // reported. In later dungeons every floor must be lost.
        if (!isFirstDungeon || stage.floorNum == 1) {
            EXPECT_EQ(result.won, isFirstDungeon) << stage.sceneName;
        }
    }
}

// Dungeon{2, 2, 5} rides dungeon 2 with care at level 2 and with the button held at level 5.
INSTANTIATE_TEST_SUITE_P(Each, DungeonBalance,
                         testing::Values(Dungeon{1, 1, 1}, Dungeon{2, 2, 5}, Dungeon{3, 3, 7}, Dungeon{4, 5, 9},
                                         Dungeon{5, 5, 11}),
                         [](const auto& each) { return std::to_string(each.param.number); });

struct Tomb {
    int difficulty;
    int level;
};

class TombBalance : public BalanceTest, public testing::WithParamInterface<Tomb> {};

TEST_P(TombBalance, WaitingForGapsClearsEveryFloor)
{
    StartAt(GetParam().level);
    ChooseTomb(GetParam().difficulty);
    // The table's stageNum holds the difficulty, such as 101. After a first failure the remaining
    // floors are skipped.
    for (const auto& floor : TombInfoTableLoader::Instance().ToList())
        if (floor.stageNum == GetParam().difficulty && !HasFailure())
            ExpectCarefulWin(InGameType::Tomb, floor.idNum);
}

INSTANTIATE_TEST_SUITE_P(Each, TombBalance, testing::Values(Tomb{101, 3}, Tomb{102, 6}, Tomb{103, 10}),
                         [](const auto& each) { return std::to_string(each.param.difficulty); });

} // namespace
