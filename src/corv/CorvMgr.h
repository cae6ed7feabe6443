#pragma once

#include "engine/scene/Component.h"

// A persistent object for code around the SDK to hang on. It does nothing by itself, and nothing uses it at present.
class CorvMgr : public Component {
    COMPONENT(CorvMgr, Component)
public:
    // The one in the scene, or else a new one.
    static CorvMgr& GetInstance();

    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};
