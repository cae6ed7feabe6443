#pragma once

// Sizes the view of a run or a raid, and shakes it when the cart is hit. It sits on the scene's main camera.

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

class CameraSetControl : public Component {
    COMPONENT(CameraSetControl, Component)

public:
    enum class GAME_TYPE { NORMAL_GAME, BOSS_RAID };

    // Only a camera below an object named "CameraRoot" shakes.
    void DamageEffect() const;
    // All but stops the game for a tenth of a second, to give a hit weight.
    Routine StopGamePlay();

    void OnCreate() override;

private:
    GAME_TYPE m_eGameType = GAME_TYPE::NORMAL_GAME;
};

ENUM_NAMES(CameraSetControl::GAME_TYPE, NORMAL_GAME, BOSS_RAID)
