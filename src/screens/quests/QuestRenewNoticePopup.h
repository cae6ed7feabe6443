#pragma once

// Follows the giving up of a side quest: counts down to the next hero's arrival, and closes itself then.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;

class QuestRenewNoticePopup : public MonoPopupBehaviour {
    COMPONENT(QuestRenewNoticePopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Quest/UIQuestRenewNoticePopUp";

    void SetTextLabel(int seconds);

    void OnStart() override { StartRoutine(TimeRoutine()); }

private:
    Routine TimeRoutine();

    Ref<Label> remainTimeLabel;
};
