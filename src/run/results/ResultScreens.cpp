/*
 * Plays the sound of a win or a loss, and leads back to the town.
 */
#include "run/results/ResultScreens.h"

#include "engine/core/Time.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/sound/SoundManager.h"

void PlayOutcomeSound(bool isWin)
{
    SoundManager::Instance().EffectSoundPlay(isWin ? "Sound/Effect/EF_StageClear" : "Sound/Effect/EF_StageFail");
}

void ReturnToTown(ReturnTownType page)
{
    Time::SetScale(1);
    // Set before the scene changes, so that the town finds it.
    IngameDungeonContoller::SetTownType(page);
    MVSceneManager::Instance().ChangeScene(MVSceneManager::TownScene);
}
