/*
 * Shows the result of the selected tomb floor and leads back to the tomb's map. SetUI switches
 * between the won and the failed parts, fills in the reward only after a win, and ends with the
 * matching sound.
 */
#include "run/results/TombResultPopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "gamestate/dungeon/DungeonController.h"
#include "run/results/ResultScreens.h"

DEFINE_COMPONENT(TombResultPopUp, DungeonName, RewardSprite, RewardCountLabel, TicketLabel, ClearObj, NotFirstClearObj,
                 FailedObj, retryBtn, oKBtn, rewardGoldLabel)

void TombResultPopUp::OnCreate()
{
    Base::OnCreate();
    // Both buttons do the same: retry also returns to the map and does not start the floor again.
    retryBtn->onClick.Add(Bind(&TombResultPopUp::OnButtonGoLobby));
    oKBtn->onClick.Add(Bind(&TombResultPopUp::OnButtonGoLobby));
}

void TombResultPopUp::SetUI(bool isWin, bool isFirst)
{
    const TombResultUIData floor = DungeonController().GetTombResultData(IngameDungeonContoller::SelectedDungeonID());
    DungeonName->SetText(TextOf(floor.DungeonName));
    TicketLabel->SetText(ToText(floor.TicketCnt));
    ClearObj->SetActive(isWin);
    FailedObj->SetActive(!isWin);
    rewardGoldLabel->SetActive(isWin);
    if (isWin) {
        // A first win shows the reward's picture, a repeated one the other object. The count and
        // the gold are written either way.
        NotFirstClearObj->SetActive(!isFirst);
        RewardSprite->SetActive(isFirst);
        RewardSprite->SetSprite(floor.RewardSpriteName);
        RewardCountLabel->SetText(ToText(floor.RewardCnt));
        rewardGoldLabel->SetText(ToText(floor.RewardGold));
    }
    PlayOutcomeSound(isWin);
}

void TombResultPopUp::OnButtonGoLobby()
{
    PlaySoundCloseButton();
    ReturnToTown(ReturnTownType::Tombmap);
}

bool TombResultPopUp::OnBackPressed()
{
    // Leads to the same place as the buttons, but without their closing sound.
    ReturnToTown(ReturnTownType::Tombmap);
    return true;
}
