#pragma once

// Dresses heroes and photographs them, with a camera of its own that sees nothing but heroes. There is one in a scene,
// made when it is first asked for.

#include "tools/portraits/RenderTarget.h"

#include <filesystem>

class Camera;

namespace MV::Capture {

class IconManager : public Component {
    COMPONENT(IconManager, Component)

public:
    // Of a picture, in pixels.
    static constexpr int Side = 256;

    static IconManager& Instance();
    // Where the pictures are written.
    static std::filesystem::path Folder();

    // Over the next frames, one request after another. The heroes stay in the scene.
    void RenderIconsToFile(std::vector<RenderTargetSaveFile> list);
    bool IsRendering() const;
    // How many pictures could not be written; each has been logged.
    int FailureCount() const { return failureCount; }

    // Both show the finished portrait of that name in the request's widget.
    void RenderIcons(const std::vector<RenderTarget>& list) const;
    void RenderIcon(const RenderTarget& target) const;
    // For trying a capture by hand; they do nothing.
    void TestCaptureList() {}
    void TestCapture(Object& /*heroObj*/) {}

    void OnCreate() override;
    void OnApplicationQuit() override;

private:
    Routine RenderToFiles(std::vector<RenderTargetSaveFile> list);
    Image Capture(const RenderTarget& target, Object& hero) const;
    void Save(const Image& picture, const std::string& fileName);

    Ref<Camera> m_Camera;
    int failureCount = 0;
};

} // namespace MV::Capture
