/*
 * Opens or bars each door by the player's progress and sends the server the door that is pressed.
 * The answer's tomb data goes into the dungeon controller, and then this popup makes way for the
 * notice.
 */
#include "run/tomb/TombDifficultySelect.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Sprite.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "run/tomb/TombHelpPopup.h"
#include "serverlink/NetTask.h"

DEFINE_COMPONENT(TombDifficultySelect, BtnArray, BtnInactiveArray, DoorSpriteArray)

void TombDifficultySelect::SetInfo(int ClearNum)
{
    for (int door = 0; door < std::ssize(BtnArray); ++door) {
        // If ClearNum is TOMB_DIFFICULTY_EASY + 1, doors 0 and 1 open and door 2 stays shut.
        const bool isOpen = ClearNum == 0 || TOMB_DIFFICULTY_EASY + door <= ClearNum;
        BtnInactiveArray.at(door)->SetActive(!isOpen);
        DoorSpriteArray.at(door)->SetActive(!isOpen);
        BtnArray[door]->SetEnabled(isOpen);
        BtnArray[door]->onClick.Set(Bind([this, door] { SetOpenDungeon(door); }));
    }
}

void TombDifficultySelect::SetOpenDungeon(int num)
{
    // Disabled before the request goes out, so that a second press cannot send the same choice
    // again while the answer is awaited.
    BtnArray.at(num)->SetEnabled(false);
    SelectTombLevelPacket request;
    request.requestData.tombLevel = TOMB_DIFFICULTY_EASY + num;
    NetTask<SelectTombLevelPacket, SelectTombLevelResPacket>().Request(
        request, Bind(&TombDifficultySelect::OnSelectSuccess), Bind(&TombDifficultySelect::OnSelectFail));
}

void TombDifficultySelect::OnStart()
{
    // A negative number becomes 0, which opens all the doors.
    SetInfo(std::max(DungeonManager::Instance().OpenedTombNum, 0));
}

void TombDifficultySelect::OnSelectSuccess(const SelectTombLevelResPacket& answer)
{
    if (!answer.returnData.selectedTombData)
        return;
    // Stored before the check below, so the choice is kept even if the popup has been closed.
    dungeonController.SetTombData(*answer.returnData.selectedTombData);
    // The back key may have closed it while the answer was on its way.
    if (!GetObject().IsActive())
        return;
    Hide();
    Create(TombHelpPopup::EntryPath);
}

void TombDifficultySelect::OnSelectFail(const ResponseResult& result)
{
    ShowNetworkAlert(result);
}
