#pragma once

// The run screen: the timer, the pause button, the way to the hero and the floating numbers. It lies at the bottom of
// the popup stack for the whole run, and reports the end of a stage to the server.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/DungeonController.h"
#include "run/hud/RaidHpControl.h"

class HeroNavigationControl;

class InGameUIControl : public MonoPopupBehaviour {
    COMPONENT(InGameUIControl, MonoPopupBehaviour)

public:
    // Null when no run screen exists.
    static InGameUIControl* Instance();

    // Null on a screen without one.
    HeroNavigationControl* heroNavigationControl() const;

    void OnButtonPause();
    void ResetTimer();

    // Null while forty are in use.
    RaidHpControl* GetHpControl() { return m_HpObjectPool->GetObject(); }
    void ReleaseHpControl(RaidHpControl& control) { m_HpObjectPool->ReleaseObject(control); }

    // Both send the result, and show the summary when the answer is in.
    void ViewSummaryWinPopup() { SendResult(DungeonController::Won); }
    void ViewSummaryLosePopup() { SendResult(DungeonController::Lost); }
    void ResultPopUp(const EndGameResData& data) const;

    bool OnBackPressed() override;
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine RunTimer();
    void SendResult(int result);
    void OnSuccessCallback(const EndGameResPacket& obj);

    OptionalRef<HeroNavigationControl> m_HeroNavigationControl;
    OptionalRef<Button> buttonPause;
    OptionalRef<Label> m_LabelTimer;

    double m_StartTime = 0;
    // The seconds on the timer.
    double timeSpan = 0;
    std::unique_ptr<ObjectPool<RaidHpControl>> m_HpObjectPool;
    DungeonController dungeonController;
};
