#pragma once

// Every change of scene goes through this one persistent component, a step a frame: it empties the popup stack and the
// resource caches, loads the scene, and frees what is no longer used. A request during a change is dropped.

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <optional>

class MVSceneManager : public Component {
    COMPONENT(MVSceneManager, Component)

public:
    static constexpr const char* TitleScene = "TitleScene";
    static constexpr const char* TownScene = "TownScene";
    static constexpr const char* DungeonScene = "Dungeon";

    enum class Scene_State { Reset, Preload, Load, Unload, Postload, Ready, Run };

    static MVSceneManager& Instance();

    // Does nothing for the current scene.
    void ChangeScene(std::string strNextSceneName);
    void ChangeSceneNoneCheck(std::string strNextSceneName);
    void ReloadScene();
    // Also from the title itself.
    void RestartGameGoMainTitle() { ChangeSceneNoneCheck(TitleScene); }

    Scene_State GetSceneState() const { return m_SceneState; }
    const std::optional<AsyncOperation>& GetSceneLoadTask() const { return m_SceneLoadTask; }
    // Empty until the first change is complete: the scene that the application starts in is not recorded.
    const std::string& CurrentScene() const { return m_strCurrentSceneName; }
    const std::string& PreviouslyScene() const { return m_strPreviouslySceneName; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    // Does the work of the current state and answers the next.
    Scene_State Step();

    std::string m_strCurrentSceneName;
    std::string m_strNextSceneName;
    std::string m_strPreviouslySceneName;
    std::optional<AsyncOperation> m_ResourceUnloadTask;
    std::optional<AsyncOperation> m_SceneLoadTask;
    Scene_State m_SceneState = Scene_State::Run;
};
