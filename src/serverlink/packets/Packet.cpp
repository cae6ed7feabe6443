#include "serverlink/packets/Packet.h"

#include "engine/core/Time.h"
#include "foundation/config/ConfigManager.h"

void RequestPacket::Stamp()
{
    seq = (*staticSeq)++;
    userUid = *staticUserUid;
    sessionKey = *staticSessionKey;
    apiVer = ConfigManager::GameVersion;
    timestamp = Time::Unix();
}
