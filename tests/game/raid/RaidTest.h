/*
 * Gives raid tests a running raid and direct access to its live objects. The accessors look their
 * objects up on every call and dereference them unchecked, so they need SetUp to have run and the
 * raid to be still loaded; only the hero list comes from a manager of its own. Changes go straight
 * into the game, as Gauge returns a reference and Strike needs no arrow.
 */
#pragma once

// Starts in the boss raid, and has short names for its parts.

#include "engine/animation/BoneAnimation.h"
#include "engine/scene/World.h"
#include "raid/boss/BossMonster.h"
#include "raid/scene/BossRaidScene.h"
#include "run/cart/Cart.h"
#include "run/heroes/HeroObjectManager.h"
#include "tests/game/support/GameTest.h"

class RaidTest : public GameTest {
protected:
    // The index of a hero's slot is his place in Heroes(), 0 for the warrior and 2 for the archer.
    static constexpr auto CartSlot = "RaidGaugePopupCartItemControl.m_Button";
    static constexpr auto WarriorSlot = "RaidGaugePopupHeroItemControl[0].m_Button";
    static constexpr auto ArcherSlot = "RaidGaugePopupHeroItemControl[2].m_Button";

    void SetUp() override
    {
        Launch({.player = "midgame", .scene = "BossRaid"});
        pilot->Until("BossRaidScene");
        pilot->Frames();
    }

    static BossRaidScene& Raid() { return *BossRaidScene::Instance(); }
    static int& Gauge() { return Raid().m_GauageSystem.m_FeverGuageValue; }
    static BossMonster& Boss() { return *World::FindComponent<BossMonster>(); }
    static Cart& TheCart() { return *World::FindComponent<Cart>(); }
    static std::vector<Ref<Hero>>& Heroes() { return HeroObjectManager::Instance().GetCurStageHeroes(); }
    static bool BossPlays(std::string_view clip)
    {
        return Boss().Get<BossMonsterControl>()->m_BoneControl->IsPlaying(clip);
    }
    static bool CartPlays(std::string_view clip)
    {
        return TheCart().Get<CartControl>()->m_CartBoneControl->IsPlaying(clip);
    }

    // How many of the effects of that name are out of their pool.
    static int Shown(std::string_view name)
    {
        return static_cast<int>(std::ranges::count(World::FindAllComponents<DelayedEffect>(), name,
                                                   [](const Component* effect) { return effect->GetObject().Name(); }));
    }

    static void Strike(int damage)
    {
        Boss().SetDamage(damage, RaidHpControl::HpColor::Monster, RaidHpControl::Size::small);
    }

    // One arrow from the archer's slot, until it has hit.
    void Shoot()
    {
        // Exactly the price of one shot. The slot locks after use, so a further shot has to wait
        // for the button.
        Gauge() = Raid().m_SkillArcher.FeverPoint;
        pilot->Until(ArcherSlot);
        pilot->Tap(ArcherSlot);
        pilot->UntilGone("ArrowControl");
    }
};
