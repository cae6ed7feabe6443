#pragma once

// The cover over the raid's scene. The game may start there, with no title before it, so this brings the content up to
// date and reads the tables, and only then wakes the raid. None of it needs a login.

#include "engine/scene/Component.h"

class DLCDownloader;
class Slider;

class RaidEntry : public Component {
    COMPONENT(RaidEntry, Component)

public:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void CheckVersion(std::string contentUrl);
    void Download();
    void Enter();

    Ref<DLCDownloader> downloader;
    Ref<Slider> downProgress;
    // Inactive until then, and activated in this order.
    std::vector<Ref<Object>> raidParts;
};
