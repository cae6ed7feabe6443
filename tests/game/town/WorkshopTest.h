#pragma once

// The base of the tests of the forge, the bag, the merchant and their popups: a player in town who holds just what the
// test names.

#include "engine/ui/Label.h"
#include "gamestate/inventory/InventoryController.h"
#include "tests/game/support/GameTest.h"

class WorkshopTest : public GameTest {
protected:
    static constexpr int OakLog = 1101;
    static constexpr int Herb = 1102;
    static constexpr int CopperOre = 1103;
    static constexpr int HerbalTonic = 2001;
    static constexpr int CopperIngot = 2002;
    static constexpr int CopperSword = 3001;

    // `holdings` are counts by item id, as JSON.
    void Arrive(std::string_view holdings, int inventoryLevel = 1)
    {
        Launch({.player = Json::Object({{"nickname", "Smith"},
                                        {"clearedDungeons", 1},
                                        {"inventoryLevel", inventoryLevel},
                                        {"holdings", Json::Parse(holdings)}})});
        EnterTown();
        pilot->Until("TownMainView.btnForge");
    }

    // Taps each as soon as it can be, and lets what it opens come to rest.
    void Tap(std::initializer_list<std::string_view> targets)
    {
        for (const std::string_view target : targets) {
            pilot->Until(target);
            pilot->Tap(target);
            pilot->Seconds(0.4);
        }
    }

    bool IsShown(std::string_view target) const
    {
        const auto found = pilot::Target::Find(target);
        return found && found->IsVisible();
    }
    bool IsEnabled(std::string_view target) const { return pilot->Get(target).Find("enabled")->AsBool(); }
    std::string SpriteOf(std::string_view target) const { return pilot->Get(target).Find("sprite")->AsString(); }

    template <class T>
    static T& The(std::string_view target)
    {
        return *pilot::Target::Require(target).GetObject().Get<T>();
    }

    // Expects an alert with that text, and closes it.
    void Acknowledge(const std::string& text)
    {
        pilot->Until("CommonAlertPopUp.closeButton");
        EXPECT_EQ(The<Label>("CommonAlertPopUp.labelBody").Text(), text);
        Tap({"CommonAlertPopUp.closeButton"});
    }

    static int Held(int itemID) { return InventoryController().GetItemCount(itemID); }
};
