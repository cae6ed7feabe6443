#pragma once

#include "serverlink/packets/UserPackets.h"
#include "standin/server/rules/Turn.h"

// The merchant: a new player's start, the abilities, the nickname, and the whole state that a login fetches.
namespace standin {

// Gives a blank player what everyone starts with.
void StartPlayer(Turn& turn);
// Brings about what time has done since the player's last command. Every turn begins with it.
void CatchUp(Turn& turn);

UpgradeMerchantResData UpgradeMerchant(Turn& turn, const UpgradeMerchantReqData& request);
// Judges the nickname's form. Whether another player has it is for the caller to say.
RegisterNicknameResData RegisterNickname(Turn& turn, const RegisterNicknameReqData& request);
GetUserInfoResData GetUserInfo(Turn& turn, const std::optional<GetUserInfoReqData>& request);

UserNetData UserRecord(const Player& player);

} // namespace standin
