#pragma once

#include "serverlink/packets/DungeonPackets.h"
#include "standin/server/rules/Turn.h"

// The stages: which are open, what a run costs and pays, and the levels of their heroes.
namespace standin {

constexpr int HighestHeroLevel = 3;

StartGameResData StartGame(Turn& turn, const StartGameReqData& request);
EndGameResData EndGame(Turn& turn, const EndGameReqData& request);
UpgradeStageResData UpgradeStage(Turn& turn, const UpgradeStageReqData& request);

StageProgress ProgressOn(const Player& player, int stageId);
// Whether a stage is cleared whose row has 1 in that column.
bool HasClearedStageWith(const Turn& turn, int MV::Table::StageInfoTableInfo::*flag);
// The first stage while none is cleared.
int LastClearedStageId(const Turn& turn);

// Ends a run of either kind, and gives it if it was won. A win is refused unless it is of the run that was started.
std::optional<StartedRun> EndRun(Player& player, int id, bool inTomb, int result);

// Of the stages that the player has reached: the client opens every stage that it is told of.
std::vector<StageNetData> StageRecords(const Turn& turn);
std::vector<stageCountNetData> StageCountRecords(const Turn& turn);

} // namespace standin
