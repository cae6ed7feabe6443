#pragma once

// Walks its object along a fixed path of legs, on game time. It may show up late, hide after a while and come back. It
// never acts on the cart: the cart reads its attack point when the two touch. The stage loader fills in its settings.

#include "engine/scene/Component.h"
#include "run/stage/StageInfoData.h"

class Animator;
class SpriteRenderer;

class MonsterMove : public Component {
    COMPONENT(MonsterMove, Component)

public:
    enum class MonsterState { None, Idle, DrawLine, WaitDelay, MoveNextElement, Respawn };

    static constexpr std::string_view StartMessage = "MonsterStart";

    // Its path is measured from where it stands now.
    void MonsterStart();
    // `speed` is a rate: 0.2 makes every leg a fifth faster.
    void SetMosterTombInfo(float speed, int attackPoint);
    // Its clock stands still for that long, and it is harmless meanwhile.
    void SetFreeze(float freezeTime);
    void AnimatorShow(bool isShow) const;

    int GetAttackPoint() const { return m_iAttackPoint; }
    void SetAttackPoint(int attack) { m_iAttackPoint = attack; }
    bool GetDrawLine() const { return m_bDrawLine; }
    void SetDrawLine(bool isDraw) { m_bDrawLine = isDraw; }
    bool GetDrawStopPoint() const { return m_bDrawMonsterStopPoint; }
    void SetDRawStopPoint(bool isDraw) { m_bDrawMonsterStopPoint = isDraw; }

    void OnMessage(std::string_view message, const std::string& argument) override;

    std::vector<MoveElement> m_aMoveElementArray;
    float m_fDelayTime = 0;
    // Draws the delay from the minimum to one second over the maximum.
    bool m_RandomDelayTimeOn = false;
    float m_fDelayTimeMin = 0;
    float m_fDelayTimeMax = 0;
    // How long it stays out; 0 for ever.
    float m_fHideTime = 0;
    bool m_RespawnOn = false;
    float m_fRespownTime = 0;
    bool m_IsFreeze = false;

private:
    Routine FSM();
    Routine DrawLine();
    Routine WaitDelay();
    Routine MoveNextElement();
    Routine Respawn();
    Routine HideMonster(float after);
    Routine Thaw(float after);
    // At least a frame, on its own clock.
    Routine Rest(float seconds);

    float Delta() const;
    void AdvanceLeg();
    void SetPresent(bool isPresent) const;
    void LayPath() const;
    void MarkStopPoints() const;

    // The resource paths of one tile of its drawn path, and of the mark on a stop point that the path crosses.
    std::string pathTile;
    std::string stopMark;
    bool m_bDrawLine = false;
    bool m_bDrawMonsterStopPoint = false;
    int m_iAttackPoint = 0;

    Ref<SpriteRenderer> spriteRenderer;
    // Null unless it has the parameter SHOW.
    Ref<Animator> animator;
    MonsterState m_eMonsterState = MonsterState::None;
    std::size_t elementCount = 0;
    Vec3 initVector{0};
    // The time spent on this leg. What is over at its end counts for the next, so the frame rate does not matter.
    float moveTime = 0;
    std::size_t jumpsInARow = 0;
};

ENUM_NAMES(MonsterMove::MonsterState, None, Idle, DrawLine, WaitDelay, MoveNextElement, Respawn)
