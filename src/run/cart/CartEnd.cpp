// How a run ends: at the last point of the track, by a deadly hit, or in the chaser's grip.

#include "engine/animation/BoneAnimation.h"
#include "engine/core/Time.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "run/cart/Cart.h"
#include "run/hud/InGameUIControl.h"
#include "run/results/TombResultPopUp.h"
#include "run/stage/RaidLink.h"
#include "run/stage/StageManager.h"

using GameMode = StageManager::GameMode;

void Cart::ClearStage()
{
    // OnLastWayPoint picks the ending by game mode, and a tomb's ending is refused once the mode
    // is End, so it has to come before EndGame.
    OnLastWayPoint();
    StageManager::Instance().EndGame();
}

void Cart::OnLastWayPoint()
{
    // The raid has no branch here; reaching the last point shows nothing for it.
    const GameMode mode = StageManager::Instance().m_GameMode;
    if (mode == GameMode::Tomb)
        EndTombGame(true);
    else if (mode == GameMode::InGame && InGameUIControl::Instance())
        InGameUIControl::Instance()->ViewSummaryWinPopup();
}

void Cart::OnDie()
{
    // Raised first, so that further damage is ignored and OnUpdate stops before the death is
    // played out.
    m_IsDie = true;
    StartRoutine(Die());
    ChangeState(State::Death);
}

Routine Cart::Die()
{
    OnDieAnim();
    const GameMode mode = StageManager::Instance().m_GameMode;
    if (mode == GameMode::Tomb) {
        // The chaser has stopped the game's time.
        Model().unscaledTime = true;
        // Scaled seconds would not pass while the game's time stands still, and the tomb would
        // never end.
        co_await RealSeconds(1);
        EndTombGame(false);
    } else if (mode == GameMode::InGame) {
        co_await Seconds(1);
        // The player may have given up meanwhile.
        InGameUIControl* screen = InGameUIControl::Instance();
        if (screen && StageManager::Instance().m_GameMode != GameMode::End)
            screen->ViewSummaryLosePopup();
    } else if (RaidLink* raid = mode == GameMode::Raid ? RaidLink::Find() : nullptr) {
        raid->OnGameLose(true);
    }
}

Routine Cart::TombDieByBoss()
{
    // Counted in real time for the same reason: the wait must finish even when the chaser has
    // stopped the game's time.
    co_await RealSeconds(0.5);
    OnDie();
}

void Cart::EndTombGame(bool isWin)
{
    StageManager& manager = StageManager::Instance();
    // The first result stands. A cart that dies just after winning, or is caught while already
    // dying, does not report a second one.
    if (manager.m_GameMode == GameMode::End)
        return;
    // Ended before the request goes out, so a second call is turned away while the answer is still
    // on its way.
    manager.EndGame();
    Time::SetScale(0);
    DungeonController().EndTombGame(
        isWin ? DungeonController::Won : DungeonController::Lost,
        Bind([this](const EndTombGameResPacket& answer) { OnSuccesCallback(answer.returnData); }));
}

void Cart::OnSuccesCallback(const EndTombGameResData& data) const
{
    // The popup follows the server's answer and not the result that was sent: a cleared tomb id of
    // 0 is shown as a loss.
    const bool isWin = data.clearedTombId != 0;
    // The first-clear data counts only together with a win.
    SetTombResultPopup(isWin, isWin && data.firstClearAssetData);
}

void Cart::SetTombResultPopup(bool isWin, bool isFirst) const
{
    constexpr std::string_view Path = "Prefab/ScenePrefab/TombRob/UITombResultPopUp";
    if (auto* popup = MVResource::Instantiate<TombResultPopUp>(&UIRoot::Instance().GetObject(), Path))
        popup->SetUI(isWin, isFirst);
    // The win is recorded even if the popup could not be created.
    if (isWin)
        DungeonController().ClearTomb(IngameDungeonContoller::SelectedDungeonID());
}
