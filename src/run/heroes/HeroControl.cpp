/*
 * Dresses a hero's bone model and plays its clips. ModifyParts chooses the atlas by class and
 * passes the part names to SetParts, which swaps the texture of the place found in the name. Clip
 * requests go on to m_boneHeroController, but in test mode those not marked as tests are dropped,
 * and OnStart puts up a legend.
 */
#include "run/heroes/HeroControl.h"

#include "engine/animation/BoneAnimation.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"

#include <algorithm>

namespace {

// A part name must contain one of these to be worn. With "_basic" added, the entry names the
// texture that is replaced.
constexpr std::array<std::string_view, 10> PartPlaces{"body01",     "head01",   "head02",   "leftarm01", "leg01",
                                                      "rightarm01", "weapon01", "weapon02", "eye01",     "eye02"};

std::string_view AtlasOf(HeroClassType heroClass, bool isIconCapture)
{
    switch (heroClass) {
    case HeroClassType::Wizard: return isIconCapture ? "Profile_magician" : "Magician_Atlas";
    case HeroClassType::Archer: return isIconCapture ? "Profile_archer" : "Archer_Atlas";
    default: return isIconCapture ? "Profile_knight" : "Knight_Atlas";
    }
}

} // namespace

DEFINE_COMPONENT(HeroControl, m_boneHeroController, m_TestMode, m_TestAnim)

void HeroControl::ModifyParts(HeroClassType iClassType, const std::vector<std::string>& listPartsName,
                              bool isIconCapture) const
{
    for (const std::string& part : listPartsName)
        SetParts(AtlasOf(iClassType, isIconCapture), part);
}

void HeroControl::SetParts(std::string_view strAtlasName, std::string_view strChangeParts) const
{
    // The place may stand anywhere in the name: "x_head02_3" contains head02, so it replaces
    // "head02_basic". A name without a place is skipped.
    const auto place = std::ranges::find_if(
        PartPlaces, [&](std::string_view name) { return strChangeParts.find(name) != std::string_view::npos; });
    if (place != PartPlaces.end())
        m_boneHeroController->SwapTexture(strAtlasName, std::string(*place) + "_basic", strChangeParts);
}

void HeroControl::PlayAnimation(std::string_view name, bool loop, bool test) const
{
    if (m_TestMode && !test)
        return;
    if (loop)
        m_boneHeroController->Play(name, WrapMode::loop);
    else
        m_boneHeroController->Play(name);
}

bool HeroControl::IsPlayAnimation(std::string_view name) const
{
    return m_boneHeroController->IsPlaying(name);
}

void HeroControl::OnStart()
{
    if (!m_TestMode)
        return;
    testLegend =
        MVResource::Instantiate(&UIRoot::Instance().GetObject(), "Prefab/ScenePrefab/InDungeon/UIHeroAnimTest");
    // Both the legend and a label inside it may be missing; then no text is set.
    if (Label* state = testLegend ? testLegend->GetInChildren<Label>() : nullptr)
        state->SetText("Anim Test : ON\n" + m_TestAnim);
}

void HeroControl::OnDestroy()
{
    // The legend hangs under the UI root, not under the hero, so it would outlast him if it were
    // not destroyed here.
    if (testLegend)
        testLegend->Destroy();
}
