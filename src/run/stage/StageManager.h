#pragma once

// Builds a run in the loaded scene, step by step, and holds what the run's objects share: the game mode, the cart and
// the hero points. There is one for the application; the scene's driver runs its routines.

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "run/stage/StageInfoData.h"

class Cart;
class MonsterMove;

class StageManager {
public:
    // `End` is what makes a run end only once.
    enum class GameMode { InGame, Raid, Tomb, End, Count };
    enum class RaidLevel { Low, Middle, High, Count };

    static StageManager& Instance();
    StageManager();

    // The monsters of the loaded stage, in the file's order.
    static std::vector<Ref<MonsterMove>>& monsterObjList() { return Instance().monsters; }

    // The downloaded stage of that name. Nothing for one that is missing, damaged or unplayable, which has then been
    // reported through DataFault.
    static std::optional<StageInfoData> ReadStage(std::string_view name);

    // The steps of the set-up, in their order.
    Routine CreateUI();
    Routine LoadStageObjects(StageInfoData stage);
    Routine CreateStage(int dungeon);
    Routine CreateCart();
    Routine MosterTombSet();
    Routine MosterMoveStart();

    // The steps of LoadStageObjects. Each replaces what its container held, and does nothing in a scene without one.
    Routine LoadTileInfo(StageInfoData stage);
    Routine LoadMonsterInfo(std::vector<MonsterInfo> infos);
    Routine LoadWayPointInfo(std::vector<WayPointInfo> waypoints);
    Routine CreateWayPointSpriteObject(std::string dungeonAsset);
    Routine LoadHeroWayPointInfo(std::optional<std::vector<HeroWayPointInfo>> waypoints);

    // The raid's set-up, for a scene that has its cart and boss already.
    void CreateRaid(RaidLevel level);
    void EndGame() { m_GameMode = GameMode::End; }
    void InitSound(bool isRaid, int dungeonNumber) const;

    // Numbers the scene's hero points from 0.
    void LoadHeroWayPoint();
    // The origin for a number that the stage lacks.
    Vec3 GetHeroPosition(int number) const;
    std::vector<int> GetHeroLocationList() const;
    int GetLastHeroWayPoint() const { return m_LastHeroWayPoint; }
    static int GetPageNumber(float y);

    // Has an effect drawn over the cart and the monsters.
    static void SetRenderOrder(Object& effect);

    GameMode m_GameMode = GameMode::InGame;
    Ref<Cart> m_Cart;
    std::shared_ptr<Template> m_fxBind;
    std::shared_ptr<Template> m_fxFreeze;
    std::shared_ptr<Template> m_fxPoison;
    std::shared_ptr<Template> m_fxRecover;

private:
    std::vector<Ref<MonsterMove>> monsters;
    std::vector<Vec3> m_DicHeroWayPoint;
    int m_LastHeroWayPoint = 0;
};
