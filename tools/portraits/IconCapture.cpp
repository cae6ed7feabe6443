/*
 * Turns the hero table into one batch of thumbnail requests, each with its place in a grid under
 * m_RenderTransform, and hands it to the IconManager. The pictures are taken over later frames,
 * after OnStart has returned.
 */
#include "tools/portraits/IconCapture.h"

#include "engine/core/Format.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/tables/HeroIconTable.h"
#include "tools/portraits/IconManager.h"

namespace MV::Util::Captrue {

namespace {
// Each hero is pictured twice; the second picture replaces the first.
constexpr int Passes = 2;
constexpr int HeroesInALine = 10;
constexpr int Spacing = 2;
} // namespace

DEFINE_COMPONENT(IconCapture, m_RenderTransform, m_CameraFOV)

void IconCapture::OnStart()
{
    std::vector<Capture::RenderTargetSaveFile> requests;
    for (int pass = 0; pass < Passes; ++pass) {
        for (const Table::HeroIconTableInfo& row : Table::HeroIconTableLoader::Instance().ToList()) {
            const auto [line, column] = std::div(static_cast<int>(requests.size()), HeroesInALine);
            Capture::RenderTargetSaveFile& request = requests.emplace_back();
            request.parent = m_RenderTransform;
            request.cameraPos = {-0.05F, 0.2F, -300};
            request.targetPos = {column * Spacing, 3 - line * Spacing, 0};
            request.fileName = ToText(row.idNum);
            request.classType = row.heroClass;
            request.cameraOrthoSize = m_CameraFOV;
            request.textureType = Capture::TextureType::Thumnail;
            request.resList = row.partRes;
        }
    }
    Capture::IconManager::Instance().RenderIconsToFile(std::move(requests));
}

} // namespace MV::Util::Captrue
