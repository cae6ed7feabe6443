/*
 * Does two jobs: it photographs heroes into PNG files, and it shows finished portraits in widgets.
 * The first runs as a routine that creates, dresses and poses one hero at a time, waits, and then
 * passes the picture from Capture to Save. The second loads a picture at once and crops it if a
 * thumbnail is wanted.
 */
#include "tools/portraits/IconManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "foundation/resources/MVResource.h"
#include "run/heroes/Hero.h"
#include "run/heroes/HeroControl.h"

namespace MV::Capture {

namespace {

constexpr std::string_view Rendering = "RenderToFiles";
// Long enough for a hero to take up his pose.
constexpr double PoseSeconds = 0.3;
// In fractions of a portrait, from its bottom left.
constexpr Rect ThumbnailArea{{0.17F, 0.16F}, {0.77F, 0.76F}};

Image Cropped(const Image& whole, const Rect& area)
{
    const Vec2 size(whole.Width(), whole.Height());
    // The area counts upwards from the bottom and the image's rows downwards from the top, hence 1
    // - max.y. For a picture of 256 pixels, ThumbnailArea starts at (44, 61) and is 154 x 154.
    // Nothing is clamped, so the area must lie within 0 and 1.
    const glm::ivec2 topLeft(glm::round(Vec2(area.min.x, 1 - area.max.y) * size));
    const glm::ivec2 extent(glm::round(area.Size() * size));
    Image part(extent.x, extent.y);
    for (int y = 0; y < extent.y; ++y)
        std::copy_n(&whole.At(topLeft.x, topLeft.y + y), extent.x, &part.At(0, y));
    return part;
}

} // namespace

DEFINE_COMPONENT(IconManager)

IconManager& IconManager::Instance()
{
    IconManager* found = World::FindComponent<IconManager>();
    return found ? *found : Object::Create("IconManager").Add<IconManager>();
}

std::filesystem::path IconManager::Folder()
{
    const Platform& platform = Platform::Instance();
    return platform.kind == PlatformKind::Android ? platform.dataFolder.parent_path()
                                                  : platform.dataFolder / "AssetBundle" / "Profile";
}

void IconManager::OnCreate()
{
    m_Camera = Object::Create("CaptureCamera", &GetObject()).Add<Camera>();
    m_Camera->SetLayers({"Hero"});
    // The alpha of 0 leaves the background of the pictures transparent.
    m_Camera->SetClearColor({1, 1, 1, 0});
    m_Camera->SetDepth(-1);
    // The camera takes no part in ordinary frames; Capture calls Render on it directly.
    m_Camera->SetActive(false);
}

void IconManager::OnApplicationQuit()
{
    Time::SetScale(1);
}

void IconManager::RenderIconsToFile(std::vector<RenderTargetSaveFile> list)
{
    StartRoutine(Rendering, RenderToFiles(std::move(list)));
}

bool IconManager::IsRendering() const
{
    // True from the start of the routine until its last picture is saved, since it asks for the
    // same name that RenderIconsToFile starts.
    return IsRoutineRunning(Rendering);
}

// The list is taken by value because the routine outlives the call that started it and reads the
// list again after every wait.
Routine IconManager::RenderToFiles(std::vector<RenderTargetSaveFile> list)
{
    for (const RenderTargetSaveFile& target : list) {
        const Ref<Hero> hero = MVResource::Instantiate<Hero>(target.parent.Get(), Hero::TemplatePath(target.classType));
        // A hero who cannot be made is passed over, and the rest still get their pictures.
        // FailureCount does not include him.
        if (!hero)
            continue;
        hero->GetObject().SetLocalPosition(target.targetPos);
        if (hero->m_IconRender)
            hero->m_IconRender->SetActive(false);
        co_await EndOfFrame();
        hero->m_HeroControl->PlayAnimation("profile");
        hero->m_HeroControl->ModifyParts(target.classType, target.resList, true);
        // The picture has to wait until the animation and the parts set above have taken effect.
        co_await Seconds(PoseSeconds);
        Save(Capture(target, hero->GetObject()), target.fileName);
    }
}

Image IconManager::Capture(const RenderTarget& target, Object& hero) const
{
    Object& camera = m_Camera->GetObject();
    // As a child of the hero, the camera can be placed relative to him: for a hero at (4, 1, 0),
    // an offset of (-0.05, 0.2, -300) means (3.95, 1.2, -300) under the same parent. It goes back
    // to the manager afterwards, so that it does not depend on the hero's life.
    camera.SetParent(&hero);
    camera.SetLocalPosition(target.cameraPos);
    m_Camera->SetOrthographicSize(target.cameraOrthoSize);
    Image picture = m_Camera->Render(Side, Side);
    camera.SetParent(&GetObject());
    return picture;
}

void IconManager::Save(const Image& picture, const std::string& fileName)
{
    std::error_code loggedByTheWrite;
    // The error code keeps this from throwing. If the folder cannot be made, the write below fails
    // and is counted.
    std::filesystem::create_directories(Folder(), loggedByTheWrite);
    if (!Files::TryWrite(Folder() / (fileName + ".png"), picture.EncodePng()))
        ++failureCount;
}

void IconManager::RenderIcons(const std::vector<RenderTarget>& list) const
{
    for (const RenderTarget& target : list)
        RenderIcon(target);
}

void IconManager::RenderIcon(const RenderTarget& target) const
{
    if (!target.targetTexture)
        return;
    std::shared_ptr<Texture> picture = MVResource::LoadHeroTexture(target.fileName);
    // Cropping makes a new texture and leaves the loaded one whole for other users. If nothing was
    // loaded, the widget is given null.
    if (picture && target.textureType == TextureType::Thumnail)
        picture = std::make_shared<Texture>(Cropped(picture->Pixels(), ThumbnailArea));
    target.targetTexture->SetTexture(std::move(picture));
}

} // namespace MV::Capture
