#pragma once

// What happens when a table, text or stage file is missing, fails its seal or cannot be read: the error is logged, the
// downloaded copy is discarded so that the next start fetches it again, and an alert asks the player to start anew.
// The one component that keeps the alert up survives scene changes.

#include "engine/scene/Component.h"

class DataFault : public Component {
    COMPONENT(DataFault, Component)

public:
    // May be called in the middle of anything: the alert follows later in the frame. Each problem of a file is reported
    // once, so that a look-up made every frame may report it.
    static void Report(std::string_view path, std::string_view problem);
    static bool HasOccurred();

    // The name, in the data folder, of the downloaded copy of the sealed file at this resource path.
    static std::string DownloadName(std::string_view path);

    void OnLateUpdate() override;

private:
    Ref<Component> alert;
};
