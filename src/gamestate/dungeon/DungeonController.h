#pragma once

#include "engine/core/Action.h"
#include "gamestate/dungeon/StageUIData.h"
#include "gamestate/dungeon/TombUIData.h"
#include "serverlink/packets/DungeonPackets.h"
#include "serverlink/packets/TombPackets.h"

#include <optional>

// Everything that screens and runs ask about stages and the tomb, and the commands that start and end a run and level a
// stage's hero. It checks no rule before it sends: energy, tickets and costs are the screens' to test. A screen keeps
// one or makes it on the spot. Ids have to be the tables' unless the answer is optional.
class DungeonController {
public:
    static constexpr int DungeonMaxLevel = 3; // of a stage's hero

    // The `result` of a run.
    static constexpr int Lost = 0;
    static constexpr int Won = 1;

    // The world map.
    int Count() const; // of dungeons
    std::vector<DungeonUIData> GetDungeonUIDataList(int dungeonNum) const;
    DungeonNaviUIData GetDungeonNaviUIData(int dungeonNum) const;
    std::optional<DungeonUIData> GetStageInfo(int stageId) const;
    StageSelectHeroUIData GetStageSelectHeroUIData(int stageId) const;

    // Rewards: what the stage pays now, followed by a locked entry for each higher level of its hero.
    std::vector<StageRewardUIData> GetStageRewardUIData(int stageId) const;
    RewardSlotUIData GetDungeonReward(int stageId) const;
    // Without items when the hero is at the highest level.
    RewardSlotUIData GetNextLevelDungeonReward(int stageId) const;
    std::vector<RewardSlotUIData> GetDungeonRewardList(int stageId) const;
    // Whether any stage pays the item at any level, and which of the open ones do.
    bool IsStageRewardItem(int itemId) const;
    std::vector<DungeonShortcutUIData> GetStageListByItemReward(int itemId) const;

    // The heroes. The list holds those of the cleared stages.
    std::vector<DungeonHeroUIData> GetDungeonHeroUIDataList() const;
    DungeonHeroUIData GetDungeonHeroUI(int stageId) const;
    DungeonHeroDetailUIData GetDungeonHeroUIData(int stageId) const;
    IngameHeroUIData GetIngameHeroData(int stageId) const;
    // What the next level costs. The hearts come as display text, which at the highest level says so.
    std::optional<RewardUIData> GetLevelUpItem(int stageId) const;
    std::string GetLevelUpStar(int stageId) const;

    // What progress has opened in the town.
    bool isFirstStageClear() const;
    std::string GetLobbyName() const;
    bool isGiftBoxOn() const;
    std::string GetGiftBoxOnMessage() const; // display text
    bool IsTombOpen() const;
    // The stage that opens the tomb: the text key of its dungeon, and its floor.
    std::string GetTombOpenDungeon() const;
    int GetTombOpenStageNum() const;

    // The tomb. `SelectNum` and `stageNum` are a TombDifficulty.
    std::vector<TombMapUIData> GetTombUIDataList(int SelectNum) const;
    std::optional<TombMapUIData> GetTombUIData(int stageNum, int floorNum) const;
    TombResultUIData GetTombResultData(int tombId) const;
    // The number of the floor reached, and whether it is cleared.
    int GetTombCurrentFloor() const;
    bool IsTombClear() const;
    int GetTombStartCrystal() const;

    // Of the floor that is being played. A damage below 0, a speed rate that stops the monsters or a chaser's speed
    // below 0 is reported, and the floor is played as if it had none.
    int GetTombMonserDmg() const;
    float GetTombMonserSpd() const;
    float GetTombBossDelay() const { return SelectedFloor().fBossDelayTime; }
    float GetTombBossSpd() const;
    float GetTombBossStopTime() const { return SelectedFloor().fBossStopTime; }

    // `setStage` runs just before the answer is stored in gameData().
    void StartGame(int stageId, Action<> setStage);
    // Ends the run of the selected stage. The caller shows the answer and then applies a win with ClearDungeon.
    void EndGame(int result, Action<const EndGameResPacket&> resultPopup);
    // False when the inventory was full, so that the win paid gold alone.
    bool ClearDungeon(const EndGameResData& returnData) const;
    void UpgradeStage(int stageId, Action<int /*stage id*/> upgradeStage);

    // `setStage` runs just before the answer is stored in tombData().
    void StartTombGame(int tombId, Action<> setStage, bool iscrystal);
    // Ends the run of the selected floor and pays a win. The caller then opens the next floor with ClearTomb.
    void EndTombGame(int result, Action<const EndTombGameResPacket&> resultPopup);
    void ClearTomb(int tombId) const;
    void SetTombData(const TombNetData& data) const;

    // What the runs and the tomb's screens share: the last answers to a start, from which the cart takes its values,
    static const StartGameResData& gameData();
    static const StartTombGameResData& tombData();
    // the seconds that were left until the tomb's reset when the server last said so,
    static int GetTombInitTimestamp();
    static void SetTombInitTimestamp(int seconds);
    // and whether the next start in the tomb is paid with crystals.
    static bool isTombCrystalStart();
    static void SetTombCrystalStart(bool withCrystals);

private:
    static const MV::Table::TombInfoTableInfo& SelectedFloor();

    void OnStartGameSuccess(const StartGameResPacket& answer);
    void OnEndGameSuccess(const EndGameResPacket& answer);
    void OnUpgradeStageSuccess(const UpgradeStageResPacket& answer);
    void OnStartTombGameSuccess(const StartTombGameResPacket& answer);
    void OnStartTombGameFail(const ResponseResult& result);
    void OnEndTombGameSuccess(const EndTombGameResPacket& answer);

    Action<> OnSetStage;
    Action<const EndGameResPacket&> OnResultPopup;
    Action<const EndTombGameResPacket&> OnTombResultPopup;
    Action<int> OnUpgradeStage;
};
