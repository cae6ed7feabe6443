#pragma once

// Loads a scene in place of the loaded one. The change is made at the end of a frame, when no hook is running.

#include <memory>
#include <string>

// Tells whoever asked for a piece of work when it has been done.
class AsyncOperation {
public:
    bool IsDone() const { return *done; }

private:
    friend class Scenes;

    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

class Scenes {
public:
    static Scenes& Instance();

    // A scene that is missing or unreadable is a content fault: the loaded one stays, and the operation ends.
    AsyncOperation Load(std::string name);
    // Frees, at the end of the frame, the assets that nothing holds.
    AsyncOperation UnloadUnusedAssets();

    const std::string& ActiveName() const { return activeName; }
    bool Exists(const std::string& name) const;

private:
    friend class Application;

    void CarryOutRequests();
    void Replace(const std::string& name);

    std::string activeName;
    std::string nextName;
    AsyncOperation requests;
    bool unloadRequested = false;
};
