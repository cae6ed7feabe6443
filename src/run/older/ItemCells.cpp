/*
 * Puts the values that the cells are given into their sprites and labels.
 */
#include "run/older/ItemCells.h"

#include "engine/core/Format.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

DEFINE_COMPONENT(QuestPopupInventoryItemControl, buttonLabel, outline)
DEFINE_COMPONENT(QuestPopUpRsItemControl, iconSprite, countLabel)
DEFINE_COMPONENT(MV::InGame::InGamePreviewRewardItem, iconSprite, countLabel, bottomSprite, questionMark)

void QuestPopupInventoryItemControl::OnStart()
{
    buttonLabel->SetText("거래하기");
}

void QuestPopUpRsItemControl::SetInfo(std::string_view icon, int count) const
{
    iconSprite->SetSprite(icon);
    countLabel->SetText(Format("x {0}", count));
}

void MV::InGame::InGamePreviewRewardItem::SetInfo(int rewardType, int gold) const
{
    // All four parts are set on every call, so a cell can change from unknown to known and back.
    const bool isKnown = rewardType != 0;
    iconSprite->SetActive(isKnown);
    countLabel->SetActive(isKnown);
    bottomSprite->SetActive(isKnown);
    questionMark->SetActive(!isKnown);
    // An amount of 250 reads "250", and -1 reads "-". For type 0 the hidden label keeps its old
    // text.
    if (isKnown)
        countLabel->SetText(gold == -1 ? "-" : ToText(gold));
}
