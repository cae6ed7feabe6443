/*
 * Fills a tomb floor's slot from its map data, and a row by handing each of its slots one entry. A
 * slot goes back to the closed look first and leaves it only for a floor that is open or cleared.
 * A press then passes the kept data to a new enter popup.
 */
#include "run/tomb/TombSlot.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "run/tomb/TombEnterPopup.h"

DEFINE_COMPONENT(TombSlot, labelDungeonName, labelFloor, startButton, rewardSprite, rewardCount, ClearObj, OpenObj,
                 LockObj, checkSprite, idNum)
DEFINE_COMPONENT(TombListSlot, tombSlot)

void TombSlot::ClearUI()
{
    ClearObj->SetActive(false);
    OpenObj->SetActive(false);
    LockObj->SetActive(true);
    startButton->onClick.Clear();
}

void TombSlot::SetInfo(const TombMapUIData& data)
{
    // A slot filled again must lose the earlier floor's handler, because a closed floor returns
    // below without setting one.
    ClearUI();
    idNum = data.tombID;
    tombData = data;
    labelDungeonName->SetText(TextOf(data.tombName));
    labelFloor->SetText(ToText(data.tombNum));
    rewardSprite->SetSprite(data.rewardSpriteName);
    rewardCount->SetText(ToText(data.rewardCount));
    checkSprite->SetActive(data.isClear);
    if (!data.isClear && !data.isOpen)
        return;
    ClearObj->SetActive(data.isClear);
    OpenObj->SetActive(!data.isClear);
    LockObj->SetActive(false);
    startButton->onClick.Set(Bind(&TombSlot::StartGame));
}

void TombSlot::StartGame()
{
    if (!tombData)
        return;
    if (auto* popup = MonoPopupBehaviour::Create<TombEnterPopup>(TombEnterPopup::Path))
        popup->SetInfo(*tombData);
}

void TombListSlot::SetInfo(std::span<const TombMapUIData> tombData)
{
    // With 7 entries for 10 slots, slots 0 to 6 are filled and 7 to 9 hidden.
    for (std::size_t i = 0; i < tombSlot.size(); ++i) {
        tombSlot[i]->SetActive(i < tombData.size());
        if (i < tombData.size())
            tombSlot[i]->SetInfo(tombData[i]);
    }
}
