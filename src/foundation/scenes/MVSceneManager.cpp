/*
 * Runs a scene change as a state machine. A request only records the name and sets Reset; OnUpdate
 * then takes one Step a frame until the state is Run again. Load and Unload repeat until their
 * operations are done, and the recorded scene names change only after both.
 */
#include "foundation/scenes/MVSceneManager.h"

#include "engine/core/ContentFaults.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/bases/PersistentInstance.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "foundation/resources/MVResource.h"

DEFINE_COMPONENT(MVSceneManager)

MVSceneManager& MVSceneManager::Instance()
{
    return PersistentInstance<MVSceneManager>();
}

void MVSceneManager::ChangeScene(std::string strNextSceneName)
{
    if (strNextSceneName != m_strCurrentSceneName)
        ChangeSceneNoneCheck(std::move(strNextSceneName));
}

void MVSceneManager::ChangeSceneNoneCheck(std::string strNextSceneName)
{
    // Taking a new name during a change would alter the target under a load already begun.
    if (m_SceneState != Scene_State::Run)
        return;
    // Refused here, while the scene that stays still has its popups.
    if (!Scenes::Instance().Exists(strNextSceneName)) {
        ContentFaults::Report("missing scene", strNextSceneName);
        return;
    }
    m_strNextSceneName = std::move(strNextSceneName);
    m_SceneState = Scene_State::Reset;
}

void MVSceneManager::ReloadScene()
{
    // Asks the engine, since the name recorded here is empty before the first change.
    ChangeSceneNoneCheck(Scenes::Instance().ActiveName());
}

void MVSceneManager::OnCreate()
{
    GetObject().KeepAcrossScenes();
}

void MVSceneManager::OnUpdate()
{
    m_SceneState = Step();
}

MVSceneManager::Scene_State MVSceneManager::Step()
{
    using enum Scene_State;
    switch (m_SceneState) {
    case Reset:
        MonoPopupBehaviour::ClearAllPopup();
        MVResource::UnLoadAll();
        return Preload;
    case Preload: m_SceneLoadTask = Scenes::Instance().Load(m_strNextSceneName); return Load;
    case Load: return m_SceneLoadTask && m_SceneLoadTask->IsDone() ? Unload : Load;
    case Unload:
        // This state is entered on many frames. The empty optional marks the first, and the reset
        // below lets the next change begin its own unload.
        if (!m_ResourceUnloadTask)
            m_ResourceUnloadTask = Scenes::Instance().UnloadUnusedAssets();
        if (!m_ResourceUnloadTask->IsDone())
            return Unload;
        m_ResourceUnloadTask.reset();
        return Postload;
    // Going from "TownScene" to "Dungeon" leaves "TownScene" as previous; a reload leaves both
    // names equal.
    case Postload: m_strPreviouslySceneName = std::exchange(m_strCurrentSceneName, m_strNextSceneName); return Ready;
    case Ready:
    case Run: break;
    }
    return Run;
}
