#pragma once

// The week's attendance card: the days rewarded so far, today's line, and the time to the next reward. The title opens
// it on the way to the town. The reward itself comes by mail.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/post/DailyRewardController.h"

class Label;
class Sprite;

class DailyRewardView : public MonoPopupBehaviour {
    COMPONENT(DailyRewardView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIAttendancePopup";

    void OnStart() override;

private:
    void SetDailyReward();
    Routine CountDown(int remainingSeconds);

    // One of each for every day.
    std::vector<Ref<Sprite>> rewardCheckSprite;
    std::vector<Ref<Sprite>> rewardShadowSprite;
    std::vector<Ref<Label>> rewardDayLabel;
    std::vector<Ref<Label>> rewardCountLabel;
    Ref<Label> mintScriptLabel;
    Ref<Label> rewardTime;
    DailyRewardController dailyRewardController;
    CharController charController;
};
