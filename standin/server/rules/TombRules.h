#pragma once

#include "serverlink/packets/TombPackets.h"
#include "standin/server/rules/Turn.h"

// The tomb. Each week a player chooses one difficulty and climbs its floors; the last floor opens the next difficulty
// for the weeks to come.
namespace standin {

EnterTombResData EnterTomb(Turn& turn, const std::optional<EnterTombReqData>& request);
SelectTombLevelResData SelectTombLevel(Turn& turn, const SelectTombReqData& request);
StartTombGameResData StartTombGame(Turn& turn, const StartTombGameReqData& request);
EndTombGameResData EndTombGame(Turn& turn, const EndTombGameReqData& request);

// Weeks begin on Monday at midnight, UTC.
void ResetTombIfDue(Turn& turn);
int SecondsToTombReset(const Turn& turn);

TombNetData TombRecord(const Turn& turn);

} // namespace standin
