/*
 * Wires three buttons to their handlers when the component is created; each handler ends by having
 * MVSceneManager change or reload the scene.
 */
#include "foundation/debug/UICheatControl.h"

#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Button.h"
#include "foundation/scenes/MVSceneManager.h"

DEFINE_COMPONENT(UICheatControl, exitButton, retryButton, clearButton)

void UICheatControl::OnCreate()
{
    exitButton->onClick.Add(Bind(&UICheatControl::ExitIngameBtn));
    retryButton->onClick.Add(Bind(&UICheatControl::RetryIngameBtn));
    clearButton->onClick.Add(Bind(&UICheatControl::ClearBtn));
}

void UICheatControl::ExitIngameBtn() const
{
    // An open popup may have set the time scale to 0, which would otherwise carry over into the
    // next scene.
    Time::SetScale(1);
    MVSceneManager::Instance().ChangeScene(MVSceneManager::TownScene);
}

void UICheatControl::RetryIngameBtn() const
{
    Time::SetScale(1);
    MVSceneManager::Instance().ReloadScene();
}

void UICheatControl::ClearBtn() const
{
    KeyValueStore& settings = KeyValueStore::Instance();
    // Written and saved before the reload, so that the scene starts again with the stored value
    // already replaced.
    settings.SetString("HERO_INFO", "");
    settings.Save();
    MVSceneManager::Instance().ReloadScene();
}
