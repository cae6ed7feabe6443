#pragma once

#include "engine/core/Action.h"
#include "foundation/bases/DataManager.h"
#include "gamestate/merchant/CharLevelUpType.h"
#include "serverlink/packets/NetData.h"

// The merchant: ability levels and nickname, and the timer values that the login, the town's bars and the start of a
// run hand to one another. Those values have no rule of their own here, so they are open to all three.
class CharManager : public DataManager<CharManager> {
public:
    // All levels 1, no energy timer, the intro unread. The nickname and the other timers stay.
    void Initialize() override;
    // The login fill: the four ability levels and the nickname.
    void SetData(const UserNetData& user);

    // 0 for DEFAULT.
    int LevelOf(CharLevelUpType type) const;
    // Raises the ability by one level and tells the quests.
    void CharLevelUp(CharLevelUpType type);

    // Stores the nickname only when there is none yet, and says whether it did.
    bool CreateNickname(std::string text);
    void SetNickname(std::string text) { nickname = std::move(text); }
    const std::string& Nickname() const { return nickname; }

    // Notes the seconds from now to the next energy point and tomb ticket, for the town's bars to catch up with.
    void StartRefillTimers(int energySeconds, int ticketSeconds);

    // Told when the potion storage has grown.
    Listeners<>& OnChange() { return onChage; }

    int Level = 1; // nothing in play raises it
    int HPLevel = 1;
    int SpeedLevel = 1;
    int SaleBonusLevel = 1;
    int PotionLevel = 1;
    int ExpandLevel = 1;
    bool IsIntroRead = false;
    std::string ProfileImage; // the picture's address; empty when there is none

    // Seconds from SceneChangeStartTime, a reading of the real-time clock, to the next refills.
    int NextChargeEnergySeconds = 0;
    int NextChargeTicketSeconds = 0;
    float SceneChangeStartTime = 0;
    // Whether the bar has yet to account for the time since SceneChangeStartTime.
    bool IsSceneChangePotion = false;
    bool IsSceneChangeTicket = false;
    // The seconds that the town's energy and ticket timers had left when they last ticked.
    int BatteryNextTime = 0;
    int TicketNextTime = 0;

    // When the next free gift box and artifact box are due on the real-time clock; 0 when none is awaited.
    int NextChargeGiftBoxTicketSeconds = 0;
    int NextHumbleBoxRemainSeconds = 0;

    // The daily reward granted at this login. The next one is due DailyRewardRemainSeconds after TimerSinceReset.
    bool IsDailyReward = false;
    int DailyRewardNumber = 0;
    int DailyRewardRemainSeconds = 0;
    float TimerSinceReset = 0;

private:
    std::string nickname;
    Listeners<> onChage;
};
