/*
 * Lays out markers for the heroes of a stage along a line from m_StartTrnas to m_EndTrans.
 * MakeHeroes clones the marker m_Hero, groups the clones by page and lets SpreadOver space them.
 * It has to run before SetHeroDeal, which looks up a marker in m_HeroDic by hero id, moves the
 * cart's icon to it and marks the outcome.
 */
#include "run/heroes/HeroNavigationControl.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Sprite.h"
#include "run/heroes/HeroObjectManager.h"
#include "run/stage/StageManager.h"

#include <algorithm>

namespace {

constexpr float PageShare = 0.25F;

void SetMark(const Object& marker, std::string_view sprite)
{
    marker.Find("SpriteOMarker")->Get<Sprite>()->SetSprite(sprite);
}

} // namespace

DEFINE_COMPONENT(HeroNavigationControl, m_Line, m_Cart, m_Hero, m_HeroTrans, m_StartTrnas, m_EndTrans)

void HeroNavigationControl::MakeHeroes()
{
    std::vector<Ref<Hero>>& heroes = HeroObjectManager::Instance().GetCurStageHeroes();
    // Empty entries must go before the sort, which reads through them. The list is a reference, so
    // the manager's own list is changed.
    std::erase(heroes, nullptr);
    std::ranges::stable_sort(heroes, {}, [](const Ref<Hero>& hero) { return hero->m_HeroLocation; });

    const std::shared_ptr<Template> pattern = Template::Of(m_Hero->GetObject());
    std::array<std::vector<Object*>, static_cast<std::size_t>(Page::Count)> pages;
    for (const Ref<Hero>& hero : heroes) {
        Object* marker = pattern->Instantiate(m_HeroTrans.Get());
        marker->SetName(std::to_string(hero->m_HeroLocation));
        SetMark(*marker, "");
        m_HeroDic[hero->m_HeroId] = marker;
        // A negative page turns into a huge number here and fails the test below; such a marker is
        // not spread out.
        const auto page = static_cast<std::size_t>(StageManager::GetPageNumber(hero->GetObject().LocalPosition().y));
        if (page < pages.size())
            pages[page].push_back(marker);
    }
    for (std::size_t page = 0; page < pages.size(); ++page)
        SpreadOver(page, pages[page]);
    m_Hero->SetActive(false);
    // There is no way to show in a stage without heroes, such as a floor of the tomb.
    SetActive(!heroes.empty());
}

void HeroNavigationControl::SpreadOver(std::size_t page, const std::vector<Object*>& markers) const
{
    const float start = m_StartTrnas->LocalPosition().x;
    const float pageWidth = (m_EndTrans->LocalPosition().x - start) * PageShare;
    // One gap more than markers keeps them off the page's edges. On a line from -200 to 200 a page
    // is 100 wide; three markers get a spacing of 25 and stand on page 1 at -75, -50 and -25.
    const float spacing = pageWidth / static_cast<float>(markers.size() + 1);
    for (std::size_t k = 0; k < markers.size(); ++k) {
        const float x = start + static_cast<float>(page) * pageWidth + spacing * static_cast<float>(k + 1);
        markers[k]->SetLocalPosition(Vec3(std::trunc(x), m_Hero->GetObject().LocalPosition().y, 0));
    }
}

void HeroNavigationControl::SetHeroDeal(int heroId, Hero::SymbolState state)
{
    // Uses find, as indexing would add an empty entry for an unknown id.
    const auto found = m_HeroDic.find(heroId);
    if (found == m_HeroDic.end())
        return;
    const Vec3 marker = found->second->LocalPosition();
    // The icon takes the marker's x but keeps to the height of the line's start.
    m_Cart->GetObject().SetLocalPosition(Vec3(marker.x, m_StartTrnas->LocalPosition().y, marker.z));
    SetMark(*found->second, state == Hero::SymbolState::Success ? "nevi_o" : "nevi_circle");
}
