/*
 * Notes in the CharManager when each free draw is due again, replacing the time noted before.
 */
#include "gamestate/shop/FreeGamble.h"

#include "foundation/config/SuspendManager.h"
#include "foundation/text/Texts.h"
#include "gamestate/merchant/CharManager.h"

void AwaitFreeGiftBox(const FreeGambleNetData& draw)
{
    CharManager::Instance().NextChargeGiftBoxTicketSeconds = draw.DesTimestamp();
}

void AwaitFreeArtifactBox(const FreeGambleNetData& draw)
{
    CharManager::Instance().NextHumbleBoxRemainSeconds = draw.DesTimestamp();
    // The notification takes the time left, not the due time stored above. With none left there is
    // nothing to announce.
    if (draw.remaining_timestamp > 0)
        SuspendManager::Instance().PushNotification(TextOf("PRODUCT_NAME"), TextOf("PUSH_FREEARTIFACT"),
                                                    draw.remaining_timestamp);
}
