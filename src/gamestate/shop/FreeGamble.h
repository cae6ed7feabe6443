#pragma once

#include "serverlink/packets/NetData.h"

// The two free draws that come back with time, of which both the login and the shop's answers tell.

// The values of FreeGambleNetData::type.
namespace FreeGambleType {
inline constexpr int GiftBox = 1;
inline constexpr int ArtifactBox = 2;
} // namespace FreeGambleType

// These note when the next free draw is due. For the artifact box the phone is also asked to say so at that time.
void AwaitFreeGiftBox(const FreeGambleNetData& draw);
void AwaitFreeArtifactBox(const FreeGambleNetData& draw);
