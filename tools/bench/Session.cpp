/*
 * Brings up the game with a prepared player and moves it between town and stages for the
 * benchmarks. Pilot input and frames drive it, and each move waits for something on the screen
 * before it returns, so a caller can measure straight afterwards. Drawing is a global switch that
 * starts off and that callers turn on around what they measure.
 */
#include "tools/bench/Session.h"

#include "engine/platform/Files.h"
#include "engine/render/Graphics.h"
#include "foundation/scenes/MVSceneManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "run/cart/Cart.h"
#include "run/stage/StageManager.h"
#include "standin/server/Server.h"
#include "tools/pilot/Rider.h"
#include "tools/pilot/WayHome.h"

namespace bench {

namespace {

pilot::Options OptionsIn(const TempFolder& folder)
{
    Json player = standin::PreparedPlayer("endgame");
    player.Set("holdings", Json::Object({{"101", 2000000}, {"102", 5000}, {"103", 999}, {"201", 20000}}));
    player.Set("materials", 1);

    pilot::Options options;
    options.data = folder.Path() / "data";
    options.player = folder.Path() / "player.json";
    // The pilot is constructed from these options, so the file has to be there before they are
    // returned.
    Files::Write(options.player, player.Dump());
    return options;
}

} // namespace

Session::Session()
    : pilot(OptionsIn(folder)), device(Graphics::Instance().OpenWindow({.mode = WindowMode::Offscreen}).Device())
{
    Graphics::Instance().SetDrawsFrames(false);
    pilot::FindWayHome(pilot);
}

void Session::EnterStage(int stageId)
{
    // Chosen before the scene changes, so that the dungeon finds its stage when it loads.
    IngameDungeonContoller::SetSelectedDungeonID(stageId);
    MVSceneManager::Instance().ChangeSceneNoneCheck(MVSceneManager::DungeonScene);
    // First wait for the panel to appear: waiting only for it to be gone could end before it has
    // ever shown.
    pilot.Until("DungeonScene.LoadingPanel");
    pilot.UntilGone("DungeonScene.LoadingPanel");
}

void Session::EnterTown()
{
    pilot::FindWayHome(pilot);
}

void Session::Ride(const std::function<void()>& afterFrame)
{
    pilot::HoldingRider(pilot).Ride([&] {
        // Comes before the callback, so that it sees a healed cart.
        Heal();
        if (afterFrame)
            afterFrame();
    });
    pilot.Until("SummaryPopUpControl.buttonGoLobby");
}

void Session::Heal()
{
    Cart& cart = *StageManager::Instance().m_Cart;
    cart.m_nHp = cart.m_HpMax;
}

void Session::ComposedFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        pilot.Frames();
        // Makes the draw list even while drawing is off, so its cost and its caches are included.
        Graphics::Instance().Compose();
    }
}

} // namespace bench
