#pragma once

// The player's mine cart. It rides the scene's track from point to point, stands at every stopping point until the move
// control is pressed, and rolls through one while the pointer is held. Its object owns it. Its work is spread over
// Cart.cpp (life and skills), CartTrack.cpp, CartContacts.cpp, CartArtifacts.cpp and CartEnd.cpp.

#include "run/cart/CartControl.h"
#include "run/cart/CartState.h"
#include "run/cart/Skill.h"
#include "run/hud/EFFont.h"
#include "run/hud/RaidHpControl.h"
#include "run/stage/StageLayout.h"

class FollowCartCamera;
class HpBar;
struct EndTombGameResData;
struct IngameArtifactNetData;
struct StartGameResData;
struct StartTombGameResData;

class Cart : public Component {
    COMPONENT(Cart, Component)

public:
    using State = MV::State::CartState::State;

    static constexpr const char* HeroTag = "Hero";
    static constexpr const char* MonsterTag = "Monster";
    static constexpr const char* BossMonsterTag = "BossMonster";
    static constexpr const char* BossRangeAttackTag = "BossRangeAttack";
    static constexpr const char* WayPointRootRag = StageLayout::WayPointRootTag;
    // The kinds of track point. All but a WayPoint stop the cart; the last two are the raid's.
    static constexpr const char* WayPointTag = "WayPoint";
    static constexpr const char* StartPointTag = "StartPoint";
    static constexpr const char* StopPointTag = StageLayout::StopPointTag;
    static constexpr const char* EndPointTag = "EndPoint";
    static constexpr const char* EndReversePointTag = "EndReversePoint";
    static constexpr const char* EndCyclePointTag = "EndCyclePoint";

    // Takes the scene's track and the merchant's values.
    void Init();
    // Alive, whole and standing.
    void GoToFirstWayPoint();
    void ChangeState(State state);

    // The track.
    void StartMoving();
    // One frame of rolling.
    void MoveProcess();
    bool GetIsArrivedTargetPoint() const;
    // In the order in which it is being ridden.
    const std::vector<Ref<Object>>& GetWayPointList() const;
    Vec3 GetCurrentWayPoint() const;
    Vec3 GetLastWayPoint() const;
    void AddMonsterStopPoint(Vec3 position) { m_MonsterStopList.push_back(position); }

    // Contacts.
    void CollisionMonster(Object& monsterTrans);
    void CollisionHero(Object& heroTrans);
    void OnMeetHero(Hero& hero) const;
    // Whether the hero is not ahead of the cart.
    bool IsIgnoreHeroRaid(const Hero& hero) const;
    void SetDamage(int damage, RaidHpControl::Size size);
    void OnDamage(int damage, RaidHpControl::Size size) const;
    // Shows the value as a healing.
    void ShowDamageFont(int value) const;

    // The artifacts, and the values that the server has given for this run.
    void SetCartInfo(const StartGameResData& data);
    void SetTombCartInfo(const StartTombGameResData& data);
    int Function1();              // adds hit points, and answers how many
    int Function2(int dmg) const; // what is left of the damage
    float Function3();            // adds speed, and answers how much
    bool Function4() const;       // whether it survives a deadly hit
    float Function5() const;      // the seconds of invincibility won after a hit, if any
    float Function6() const { return m_function6; }
    bool Function7() const; // whether it evades a hit

    // The end of the run.
    void ClearStage();
    void OnDie();
    Routine TombDieByBoss();
    void EndTombGame(bool isWin);
    void SetTombResultPopup(bool isWin, bool isFirst) const;

    void PushSkill(std::unique_ptr<MV::Skill::Skill> skill);
    // Drops the oldest skill of that type before it acts.
    void ReleaseSkill(MV::Skill::SkillType type);

    void SetIdleAnim() const { m_CartControl->PlayIdleAnimation(); }
    void SetRunAnim() const { m_CartControl->PlayWalkAnimation(); }
    void SetDamageAnim() const { m_CartControl->PlayDamageAnimation(); }
    void OnDieAnim() const { m_CartControl->PlayDeathAnimation(); }
    void SetSuccessAnim() const { m_CartControl->PlaySuccessAnimation(); }
    void SetFailAnim() const { m_CartControl->PlayFailAnimation(); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float m_MoveSpeed = 0;
    // What the speed returns to after a hit.
    float m_nOriginSpeed = 0;
    int m_HpMax = 0;
    int m_nHp = 0;

    // The point last reached, and the one that it heads for.
    int m_WayIndex = 0;
    int m_TargetIndex = 0;
    // The real time at which it last set off.
    double m_TouchTime = 0;
    bool m_ArrivedWayPoint = false;
    // The pointer was held in the last frame in which it moved.
    bool m_KeepMoving = false;
    bool m_IsReserveWayPoint = false;
    bool m_IsLookAtRight = true;

    // While either of these two holds, monsters do no harm.
    bool m_bBlinkMode = false;
    bool m_bReviveMode = false;
    bool m_IsDie = false;
    // A meeting with a hero is being handled.
    bool m_IsCartControl = false;
    bool m_IsBossDead = false;

    // The figures of the equipped artifacts; 0 for one that is not.
    float m_function1 = 0; // more hit points, in percent
    float m_function2 = 0; // less damage, in percent
    float m_function3 = 0; // more speed, in percent
    float m_function4 = 0; // the chance in 99 to revive
    float m_function5 = 0; // seconds of invincibility that may follow a hit
    float m_function6 = 0; // seconds of invincibility at the start
    float m_function7 = 0; // the chance in 99 to evade

private:
    static bool IsRaid();

    BoneAnimation& Model() const;
    void ShowHp(float fraction) const;
    void UpdateSkills();
    void HideWind() const;
    Routine PlayRollingSound();

    // Null beyond the ends of the track.
    const Object* Point(int index) const;
    int LastIndex() const { return static_cast<int>(GetWayPointList().size()) - 1; }
    // Whether the point last reached is one to roll through.
    bool CheckWayPoint() const;
    void FindNextTargetPoint();
    void LookAtSide(int side);
    void Arrive();
    void ArriveInRaid();
    void GoOnOrStop();
    void ShowStopPointEffect(int index) const;

    Routine Blink_Col();
    void SetStopState() const { SetDamageAnim(); }

    void SetStartValues(int hp, float speed, const std::vector<IngameArtifactNetData>& artifacts, bool isTombSet);
    Routine ShowArtifactValue();
    Routine PlayGodMode(float time);
    Routine PlayEvadeEff();
    Routine PlayReviveEff();
    // Null without the template.
    Ref<Object> ShowEffect(std::string_view path) const;
    Ref<Object> ShowText(const std::string& text, EFFont::FontColor color, Vec3 offset) const;
    void ShowGain(std::string_view effect, const std::string& amount, EFFont::FontColor color, int row) const;

    void OnLastWayPoint();
    Routine Die();
    void OnSuccesCallback(const EndTombGameResData& data) const;

    // Found in the scene by name, unless the template has its own.
    OptionalRef<HpBar> m_HpBar;
    OptionalRef<Object> m_StopPointEff;

    OptionalRef<CartControl> m_CartControl;
    OptionalRef<FollowCartCamera> m_Camera;
    MV::State::StateMachine<Cart, State> m_Machine{*this};
    std::vector<Ref<Object>> m_WayPointList;
    std::vector<Ref<Object>> m_ReserveWayPointList;
    std::vector<Vec3> m_MonsterStopList;
    Vec3 m_MoveDir{0};
    Color m_OriginColor;
    // In the raid, the hero whom it is passing.
    int m_IsMeetHeroId = -1;

    std::vector<std::unique_ptr<MV::Skill::Skill>> m_SkillList;
    OptionalRef<Object> m_WindEffect;
};
