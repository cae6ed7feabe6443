#pragma once

// The four notification switches, which the options open. "All" and "game" are stored options; "notice" and "night" are
// the consent that the SDK keeps. While the popup is open its marks are the state, and closing it hands them back.

#include "corv/Push.h"
#include "foundation/popups/MonoPopupBehaviour.h"

class Grid;
class Sprite;

class AlarmSetPopupView : public MonoPopupBehaviour {
    COMPONENT(AlarmSetPopupView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Town/UIGameAlarmSetPopUp";

    void OnButtonAll();
    void OnButtonGame();
    void OnButtonNotice();
    void OnButtonNight();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

protected:
    int Lift() const override { return OverAlerts; }

private:
    using Component::OnMessage;
    // The dated toast with which a Korean player's consent is confirmed.
    Routine OnMessage(bool isAgree, bool isNight);
    void OnConsent(const corv::ResultAPI& result, const corv::RemotePush& consent);

    Ref<Button> buttonAll;
    Ref<Button> buttonGame;
    Ref<Button> buttonNotice;
    Ref<Button> buttonNight;
    Ref<Object> objectNight;
    // A switch is on while its mark is shown.
    Ref<Sprite> spriteAll;
    Ref<Sprite> spriteGame;
    Ref<Sprite> spriteNotice;
    Ref<Sprite> spriteNight;
    Ref<Object> objectAlarmAgree;
    Ref<Grid> rows;
};
