#pragma once

#include <string>

// What the daily-reward popup shows. The server has already granted the reward at login, as a mail, so all that is left
// to do is to fetch that mail.
class DailyRewardController {
public:
    // The day just granted, from 1.
    int GetDailyRewardNum() const;
    // The seconds to the next reward, counted from the CharManager's TimerSinceReset.
    int GetDailyRewardRemainTime() const;
    // The text key of the day just granted.
    std::string Script() const;
    int GetRewardCount(int day) const;

    void GiveDailyReward() const;
};
