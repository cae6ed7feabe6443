#pragma once

// The run screen's line from the start to the stage's heroes: a marker for each, by the page that he stands on, and
// the cart's marker, which moves up to a hero when the two meet.

#include "run/heroes/Hero.h"

#include <map>

class Sprite;

class HeroNavigationControl : public Component {
    COMPONENT(HeroNavigationControl, Component)

public:
    enum class Page { Page_0, Page_1, Page_2, Page_3, Page_4, Count };

    void MakeHeroes();
    // Does nothing for a hero without a marker.
    void SetHeroDeal(int heroId, Hero::SymbolState state);

private:
    void SpreadOver(std::size_t page, const std::vector<Object*>& markers) const;

    Ref<Sprite> m_Line;
    Ref<Sprite> m_Cart;
    // The hidden pattern of a hero's marker.
    Ref<Sprite> m_Hero;
    Ref<Object> m_HeroTrans;
    Ref<Object> m_StartTrnas;
    Ref<Object> m_EndTrans;

    std::map<int, Ref<Object>> m_HeroDic;
};
