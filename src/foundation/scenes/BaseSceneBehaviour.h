#pragma once

// The base of a scene's root component. At its start it notes the scene's name and runs the actions that were queued
// for that scene.

#include "engine/scene/Component.h"

class BaseSceneBehaviour : public Component {
    COMPONENT(BaseSceneBehaviour, Component)

public:
    // The action runs once, when that scene next starts.
    static void AddStartAction(const std::string& sceneName, Action<> action);

    const std::string& SceneName() const { return activeScene; }

    virtual bool OnBackPressed() { return true; }
    void OnStart() override;

private:
    std::string activeScene;
};
