// The merchant screen, the artifact screens and the opening of a box, played against the stand-in server.

#include "foundation/text/Texts.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/shop/ShopController.h"
#include "run/cart/Cart.h"
#include "tests/game/town/WorkshopTest.h"
#include "town/boxes/ArtifactBoxEffect.h"
#include "town/boxes/ArtifactOpenPopUp.h"
#include "town/boxes/ArtifactOpenResultPopUp.h"

using testing::ElementsAre;

namespace {

// These are sprite names, compared with what a slot displays. In the list the heartstone is entry
// 0, the winged wheel entry 2 and the clover entry 7.
constexpr std::string_view Heartstone = "artifact_heartstone";
constexpr std::string_view WingedWheel = "artifact_winged_wheel";
constexpr std::string_view LuckyClover = "artifact_lucky_clover";
constexpr std::string_view Nothing = "item_blank";

// Each test describes its own player, from whom both the game and the checks take their start. The
// helpers work on whichever screen or list is open at the time, so a test has to open the right
// one first.
class MerchantTest : public WorkshopTest {
protected:
    // `description` is a player's, as JSON.
    void ArriveAs(std::string_view description)
    {
        // The description is parsed as JSON and replaces the named players that other tests start
        // from.
        Launch({.player = Json::Parse(description)});
        EnterTown();
    }

    void OpenMerchantAs(std::string_view description)
    {
        ArriveAs(description);
        Tap({"TownMainView.btnPlyerInfo"});
    }

    // From the open list, by its place there.
    void Equip(int entry) { Tap({Format("ArtifactInvenSlot[{0}]", entry), "ArtifactInventoryView.equipBtn"}); }

    // Reads the set on show at that moment, stage or tomb. It looks at CharInfoView itself, so it
    // can also be used while the artifact panel lies over it.
    std::vector<std::string> Slots() const
    {
        std::vector<std::string> pictures;
        pictures.reserve(3);
        for (int n = 0; n < 3; ++n)
            pictures.push_back(SpriteOf(Format("CharInfoView.artifactSprite[{0}]", n)));
        return pictures;
    }

    // What the game holds, which may differ from what the server knows until the two are compared.
    static int Gold() { return Held(TypeCurrency::Gold); }
};

TEST_F(MerchantTest, EachAbilityRisesToItsLastLevel)
{
    struct Ability {
        std::string levelUp, maxLevel, level, lastValue;
    };
    // The order matters: the title of the last alert is numbered 1 to 4 by the place in this list.
    // The last value is what each ability reaches at level 15.
    const Ability abilities[] = {{"hPLvUpButton", "hpMaxLvButton", "hpLvLabel", "380"},
                                 {"spdLvUpButton", "spdMaxLvButton", "spdLvLabel", "4.68"},
                                 {"saleBonusLvUpButton", "saleBonusMaxLvButton", "saleBonusLvLabel", "+70%"},
                                 {"potionLvUpButton", "potionMaxLvButton", "potionLvLabel", "48"}};
    // Enough gold for all 56 steps, 14 for each ability, so no purchase fails for want of it.
    OpenMerchantAs(R"({"nickname": "Keen", "clearedStages": 1, "holdings": {"101": 200000}})");
    const std::string screen = "CharInfoView.";
    int number = 0;
    for (const Ability& ability : abilities) {
        for (int level = 2; level <= 15; ++level) {
            Tap({screen + ability.levelUp});
            // Worked out before the purchase, while the popup still shows the price. The label has
            // to be plain digits, as stoi stops at the first character that is not one.
            const int goldAfter = Gold() - std::stoi(pilot->Text("CharLevelPopUpView.lvupGoldLabel"));
            const std::string promised = pilot->Text("CharLevelPopUpView.nextValue");
            Tap({"CharLevelPopUpView.levelUpButton"});
            // Assertions rather than expectations: after one failed purchase every later level
            // would be off as well.
            ASSERT_EQ(Gold(), goldAfter);
            // Up to level 14 the value reached must be the one promised by the popup before it. At
            // 15 it is compared with the table instead.
            ASSERT_EQ(pilot->Text("CharLvUpCompletePopUp.valueLabel"), level < 15 ? promised : ability.lastValue);
            pilot->Back();
            ASSERT_EQ(pilot->Text(screen + ability.level), Format("Lv.{0}", level));
        }
        EXPECT_FALSE(IsShown(screen + ability.levelUp));
        // At the last level this button takes the other's place, and it still answers, with a
        // message.
        Tap({screen + ability.maxLevel});
        EXPECT_EQ(pilot->Text("CommonAlertPopUp.labelTitle"), TextOf(Format("CHAR_LVUP_HEADER_{0}", ++number)));
        Acknowledge(TextOf("COM_00004"));
    }
    ExpectServerAgrees();
}

TEST_F(MerchantTest, ALargerPotionStoreRestartsTheCountdownAndShortGoldBuysNothing)
{
    // A full store of 20, and gold for one step only.
    OpenMerchantAs(R"({"nickname": "Thirsty", "clearedStages": 1, "holdings": {"101": 150, "103": 20}})");
    Do("expect CurrencyView.energyLabel 20/20\n expect CurrencyView.energyTimeLabel 00:00");
    Tap({"CharInfoView.potionLvUpButton", "CharLevelPopUpView.levelUpButton", "CharLvUpCompletePopUp.closeButton"});
    // The larger store holds 22, but the purchase does not fill it. No longer full, it starts to
    // count down from two minutes, so about 01:57 is left after three seconds.
    Do("seconds 3\n expect CurrencyView.energyLabel 20/22");
    EXPECT_THAT(pilot->Text("CurrencyView.energyTimeLabel"), testing::StartsWith("01:5"));
    // Past the two minutes exactly one has been added.
    Do("seconds 120\n expect CurrencyView.energyLabel 21/22");

    // A refusal for lack of gold leaves the level as it was.
    Tap({"CharInfoView.hPLvUpButton", "CharLevelPopUpView.levelUpButton"});
    Acknowledge(TextOf("COM_00005"));
    Do("expect CharInfoView.hpLvLabel Lv.1");
    ExpectServerAgrees();
}

TEST_F(MerchantTest, BeforeTheFirstSlotOpensEverySlotNamesTheStage)
{
    OpenMerchantAs(R"({"nickname": "Early", "clearedStages": 1})");
    // Needs a stage that opens the artifacts; the optional is read without a check.
    const std::string stage = *ShopController().GetArtifactOpenStage();
    // Takes a pattern with a place for the slot's number, so the same three hints can be asked for
    // on the main screen and on the artifact panel. The first slot has a text of its own, and the
    // other two share one.
    const auto expectHints = [&](std::string_view button) {
        for (int n = 0; n < 3; ++n) {
            Tap({Format(button, n)});
            Acknowledge(TextOf(n == 0 ? "CHAR_POPUP_SLOT2" : "CHAR_POPUP_SLOT3", stage));
        }
    };
    expectHints("CharInfoView.artifactButton[{0}]");
    Tap({"CharInfoView.artifactPopUpButton"});
    expectHints("ArtifactSlotView[{0}].openSlotButton");
}

TEST_F(MerchantTest, ABoughtSlotOpensInBothSets)
{
    // One gold short of 6500: after the 5000 for the last slot 1499 is left, too little for the
    // middle one.
    OpenMerchantAs(R"({"nickname": "Buyer", "clearedDungeons": 1, "openSlots": 1, "holdings": {"101": 6499}})");
    Tap({"CharInfoView.artifactPopUpButton", "ArtifactSlotView[2].openSlotButton"});
    Do("expect ArtifactSlotOpenPopup.priceLabel 5000");
    // Here anotherButton declines the question, and nothing may be charged.
    Tap({"ArtifactSlotOpenPopup.goldOpenButton", "CommonAlertPopUp.anotherButton"});
    EXPECT_EQ(Gold(), 6499);
    Tap({"ArtifactSlotView[2].openSlotButton", "ArtifactSlotOpenPopup.goldOpenButton"});
    Acknowledge(TextOf("CHAR_POPUP_OPENGOLD", 5000));
    EXPECT_EQ(Gold(), 1499);

    // The new slot can be used at once, but with no artifact owned the list has no detail to show.
    Tap({"ArtifactSlotView[2].equipArtifactButton"});
    EXPECT_FALSE(IsShown("ArtifactInventoryView.ItemDetail"));
    Do("back\n back");
    // The slot bought on the stage set is open on the tomb set as well, though what is worn there
    // is kept apart.
    EXPECT_EQ(SpriteOf("CharInfoView.artifactButton[2]"), "Af_ItemBg");
    Tap({"CharInfoView.ToggleTombButton"});
    EXPECT_EQ(SpriteOf("CharInfoView.artifactButton[2]"), "Af_ItemBg");

    Tap({"CharInfoView.artifactButton[1]", "ArtifactSlotOpenPopup.goldOpenButton"});
    Acknowledge(TextOf("CHAR_LVUP_NEEDGOLD_DES"));
    // The failed purchase must leave the slot locked.
    EXPECT_EQ(SpriteOf("CharInfoView.artifactButton[1]"), "Af_ItemBg_locked");
    ExpectServerAgrees();
}

TEST_F(MerchantTest, EachSetIsFilledSwappedAndEmptiedByItself)
{
    // All nine artifacts at level 1, and two slots to put them in.
    OpenMerchantAs(R"({"nickname": "Fickle", "clearedDungeons": 1, "artifactLevel": 1, "openSlots": 2})");
    for (const bool isTomb : {false, true}) {
        if (isTomb)
            Tap({"CharInfoView.ToggleTombButton"});
        // In the second round this proves the sets are separate: the stage set has just been left
        // with a winged wheel in its middle slot.
        EXPECT_THAT(Slots(), ElementsAre(Nothing, Nothing, Nothing));
        Tap({"CharInfoView.artifactButton[0]"});
        Equip(0);
        Do("expect CharInfoView.hpLabel 100 + 15");

        Tap({"CharInfoView.artifactPopUpButton", "ArtifactSlotView[1].equipArtifactButton"});
        // The list opens with entry 0 selected, which the first slot already wears, so it cannot
        // be put on again here.
        EXPECT_FALSE(IsEnabled("ArtifactInventoryView.equipBtn"));
        Equip(1);
        Tap({"ArtifactSlotView[1].inventoryButton"});
        EXPECT_TRUE(IsShown("ArtifactInvenSlot[1].Equipped"));
        // Although entry 1 is the one worn in this slot, the list starts at entry 0, and exactly
        // one entry is marked.
        for (int entry = 0; entry < 9; ++entry)
            EXPECT_EQ(IsShown(Format("ArtifactInvenSlot[{0}].selectedSprite", entry)), entry == 0);
        // Replaces what the slot holds without taking it off first.
        Equip(2);
        EXPECT_EQ(SpriteOf("ArtifactSlotView[1].artifactSprite"), WingedWheel);
        EXPECT_THAT(Slots(), ElementsAre(Heartstone, WingedWheel, Nothing));

        Tap({"ArtifactSlotView[0].removeArtifactButton"});
        EXPECT_TRUE(IsShown("ArtifactSlotView[0].equipScriptLabel"));
        // Without the heartstone its 15 is gone, and the wheel's 0.2 remains.
        Do("back\n expect CharInfoView.hpLabel 100 + 0\n expect CharInfoView.spdLabel 3 + 0.2");
    }

    // Closing the screen does not change the set on view: it comes back on the tomb, where the
    // second round ended.
    Tap({"CharInfoView.closeButton", "TownMainView.btnPlyerInfo", "CharInfoView.artifactButton[0]"});
    Equip(7);
    // The clover has no effect in a tomb, so the game asks first. Declining leaves the slot empty
    // and the list open for another try.
    Tap({"CommonAlertPopUp.anotherButton"});
    EXPECT_THAT(Slots(), ElementsAre(Nothing, WingedWheel, Nothing));
    Equip(7);
    Acknowledge(TextOf("ARTIFACT_TOMB_NOACT"));
    EXPECT_THAT(Slots(), ElementsAre(LuckyClover, WingedWheel, Nothing));

    Tap({"CharInfoView.ToggleNormalButton"});
    EXPECT_THAT(Slots(), ElementsAre(Nothing, WingedWheel, Nothing));
    Tap({"CharInfoView.artifactButton[0]"});
    // On the stage set the same artifact goes on without a question, and the list closes.
    Equip(7);
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "CharInfoView"));
    ExpectServerAgrees();
}

TEST_F(MerchantTest, AnArtifactRisesWhilePiecesAndGoldLast)
{
    // Five pieces pay for two steps, 2 and then 3. The gold is spent down to 199.
    OpenMerchantAs(R"({"nickname": "Hoarder", "clearedDungeons": 1, "artifactLevel": 1, "artifactPieces": 5,
                       "openSlots": 2, "equipped": [30001], "holdings": {"101": 799}})");
    Tap({"CharInfoView.artifactPopUpButton", "ArtifactSlotView[0].lvUpButton", "ArtifactLevelUpPopUp.LvUpButton"});
    // Two of the five pieces are gone, and the 3 that are left are just what the next level asks
    // for.
    Do(R"(expect ArtifactLevelUpCompletePopUp.lvUpLabel 3/3
          back
          expect ArtifactSlotView[0].levelLabel Lv.2
          expect CharInfoView.hpLabel 100 + 20)");

    // Through the list of the neighbouring slot.
    Tap({"ArtifactSlotView[1].inventoryButton", "ArtifactInventoryView.levelUpBtn", "ArtifactLevelUpPopUp.LvUpButton",
         "ArtifactLevelUpCompletePopUp.closeButton"});
    // The step is made from the second slot's list, yet the first slot, which wears the artifact,
    // must show the new level and the health that goes with it.
    Do(R"(expect ArtifactInvenSlot[0].lvUpCountLabel 0/5
          expect ArtifactSlotView[0].levelLabel Lv.3
          expect CharInfoView.hpLabel 100 + 25)");
    // No pieces are left of the 5 needed next, so the button is off.
    EXPECT_FALSE(IsEnabled("ArtifactInventoryView.levelUpBtn"));
    EXPECT_FALSE(IsShown("ArtifactInventoryView.levelUpGuage"));

    // Another artifact still has its pieces, but 199 gold does not pay for the step.
    Tap({"ArtifactInvenSlot[1]", "ArtifactInventoryView.levelUpBtn"});
    Acknowledge(TextOf("COM_00005"));
    EXPECT_EQ(Gold(), 199);
    ExpectServerAgrees();
}

TEST_F(MerchantTest, TheOpenListTakesInAnArtifactWonMeanwhile)
{
    OpenMerchantAs(R"({"nickname": "Finder", "clearedDungeons": 1, "openSlots": 1})");
    // The list follows the order of the table, so its two ends show whether a newcomer is put in
    // its proper place.
    const auto& table = MV::Table::ArtifactTableLoader::Instance().ToList();
    const int first = table.front().Key();
    const int last = table.back().Key();
    ArtifactManager::Instance().AddArtifactCount(last, 1);
    Tap({"CharInfoView.artifactButton[0]"});

    // As a box does that is bought in the shop over the list.
    ArtifactManager::Instance().AddArtifactCount(first, 1);
    for (const int entry : {0, 1}) {
        const std::string icon = Format("ArtifactInvenSlot[{0}]", entry);
        // Tapped twice, as a second tap on the same entry must not undo the choice.
        Tap({icon, icon});
        EXPECT_EQ(pilot->Text("ArtifactInventoryView.selectedItemId"), ToText(entry == 0 ? first : last));
        EXPECT_EQ(SpriteOf("ArtifactInventoryView.artifactSprite"), SpriteOf(icon + ".itemSprite"));
    }

    // The server knows of neither.
    Tap({"ArtifactInventoryView.equipBtn"});
    EXPECT_THAT(pilot->Popups(),
                ElementsAre("TownMainView", "CharInfoView", "ArtifactInventoryView", "NetworkAlertPopUp"));
    // The refusal leaves the list open with its button off, and the slot beneath stays empty.
    EXPECT_FALSE(IsEnabled("ArtifactInventoryView.equipBtn"));
    EXPECT_EQ(SpriteOf("CharInfoView.artifactSprite[0]"), Nothing);
}

TEST_F(MerchantTest, EveryArtifactAtItsHighestLevelFitsEachScreenAndOffersNoMore)
{
    // Asks for more than there is: the levels end up at the highest, which is 10 for an artifact.
    OpenMerchantAs(R"({"nickname": "Master", "clearedDungeons": 1, "abilityLevel": 99, "artifactLevel": 99,
                       "openSlots": 1})");
    for (int entry = 0; entry < 9; ++entry) {
        // Each round replaces what the one before put into the first slot.
        Tap({"CharInfoView.artifactPopUpButton", "ArtifactSlotView[0].inventoryButton"});
        EXPECT_TRUE(IsShown("ArtifactInventoryView.maxLevelBtn"));
        Equip(entry);
        EXPECT_TRUE(IsShown("ArtifactSlotView[0].lvUpMaxButton"));
        EXPECT_FALSE(IsShown("ArtifactSlotView[0].lvUpButton"));

        // The tooltip appears only while the button is held down, so it is read before the
        // release.
        Do("back\n press CharInfoView.artifactButton[0]\n seconds 1\n expect ArtifactToopTipView.itemLevelLabel Lv.10");
        // The texts are numbered from 1 in the same order as the list.
        EXPECT_EQ(pilot->Text("ArtifactToopTipView.itemNameLabel"), TextOf(Format("ARTIFACT_NAME_{0}", entry + 1)));
        // At the highest level the bar is full and no arrow promises more.
        EXPECT_EQ(pilot->Get("ArtifactToopTipView.slider").Find("value")->AsNumber(), 1);
        EXPECT_FALSE(IsShown("ArtifactToopTipView.lvupArrowObj"));
        pilot->Release();
        EXPECT_FALSE(IsShown("CharInfoView.artifactToopTip"));
    }
    Tap({"CharInfoView.artifactPopUpButton", "ArtifactSlotView[0].removeArtifactButton"});
    EXPECT_FALSE(IsShown("ArtifactSlotView[0].lvUpMaxButton"));
}

TEST_F(MerchantTest, TheNextRunHasTheBonusesThatTheScreenShowed)
{
    // Level 2 makes the heartstone worth 20 and the wheel 0.3.
    OpenMerchantAs(R"({"nickname": "Rider", "clearedDungeons": 1, "artifactLevel": 2, "openSlots": 2})");
    Tap({"CharInfoView.artifactButton[0]"});
    Equip(0);
    Tap({"CharInfoView.artifactButton[1]"});
    Equip(2);
    Do("expect CharInfoView.hpLabel 100 + 20\n expect CharInfoView.spdLabel 3 + 0.3");

    // A stage takes the stage set, whichever was looked at last.
    Tap({"CharInfoView.ToggleTombButton", "CharInfoView.closeButton", "TownMainView.btnDungeon",
         "StageHeroSlot[0].gameEnterBtn", "WorldMapStep2.gameStartBtn"});
    Do("until scene Dungeon\n until DungeonKeyListener\n seconds 2");
    EXPECT_EQ(The<Cart>("Cart").m_nHp, 120);
    // Compared as floats, since 3 + 0.3 need not come out exactly.
    EXPECT_FLOAT_EQ(The<Cart>("Cart").m_MoveSpeed, 3.3F);
}

TEST_F(MerchantTest, AQuestsShortcutLeadsBackOnceItsLevelIsReached)
{
    ArriveAs(R"({"nickname": "Dutiful", "clearedStages": 1, "mainQuestOrder": 2, "holdings": {"101": 1000}})");
    // The speed step does not meet the quest, so the screen stays open and the next tap finds the
    // health button. Reaching that level is what leads back to the quests.
    Tap({"QuestSummaryView.buttonMainQuest", "QuestSlotBox.dungeonMoveButton", "CharInfoView.spdLvUpButton",
         "CharLevelPopUpView.levelUpButton", "CharLvUpCompletePopUp.closeButton", "CharInfoView.hPLvUpButton",
         "CharLevelPopUpView.levelUpButton", "CharLvUpCompletePopUp.closeButton"});
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "QuestNewPopup"));
    EXPECT_TRUE(IsShown("QuestSlotBox.completeMarkSprite"));

    // Opened from the hub, it has forgotten the quest.
    pilot->Back();
    Tap({"TownMainView.btnPlyerInfo", "CharInfoView.saleBonusLvUpButton", "CharLevelPopUpView.levelUpButton",
         "CharLvUpCompletePopUp.closeButton"});
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "CharInfoView"));
}

TEST_F(MerchantTest, AQuestsShortcutOpensTheArtifactPanel)
{
    ArriveAs(R"({"nickname": "Dutiful", "clearedStages": 3, "mainQuestOrder": 6, "artifactLevel": 1, "openSlots": 1})");
    // The shortcut goes straight to the panel: its slot can be tapped without opening the panel
    // first. No entry is chosen either, as the list comes with one selected.
    Tap({"QuestSummaryView.buttonMainQuest", "QuestSlotBox[0].dungeonMoveButton",
         "ArtifactSlotView[0].equipArtifactButton", "ArtifactInventoryView.equipBtn", "ArtifactInfoView.closeButton",
         "CharInfoView.closeButton"});
    EXPECT_TRUE(IsShown("QuestSlotBox[0].completeMarkSprite"));
}

TEST_F(MerchantTest, ABoxIsBoughtOnceByATapOrByWaitingAndNotAtAllByTheBackKey)
{
    ArriveAs(R"({"nickname": "Lucky", "clearedDungeons": 1, "openSlots": 1, "holdings": {"201": 100}})");
    const ShopGemUIData box = ShopController().GetShopSlotData(ShopType::ARTIFACT).front();
    int opened = 0;
    const auto show = [&] {
        // The callback counts through a reference, so the counter has to outlive every popup shown
        // here.
        MonoPopupBehaviour::Create<ArtifactBoxEffect>(ArtifactBoxEffect::Path)->SetInfo(box, [&] { ++opened; });
    };

    show();
    // The long wait after the back key makes sure that the timer has gone with the popup.
    Do("seconds 1\n back\n seconds 5");
    EXPECT_EQ(opened, 0);
    show();
    // Left alone, the box opens by itself between 2.8 and 3.4 seconds.
    Do("seconds 2.8");
    EXPECT_EQ(opened, 0);
    Do("seconds 0.6");
    EXPECT_EQ(opened, 1);
    show();
    // Opened early by the tap; the wait then runs past the timer, which must not open it a second
    // time.
    Do("frames 2\n tap ArtifactBoxEffect.backgroundButton\n seconds 5");
    EXPECT_EQ(opened, 2);
    // Three boxes were shown but only two paid for.
    EXPECT_EQ(Held(TypeCurrency::Crystal), 100 - 2 * box.CurrencyCount);
    ExpectServerAgrees();
}

TEST_F(MerchantTest, ABoxsPopupsKeepNothingOfTheBoxBefore)
{
    ArriveAs(R"({"nickname": "Lucky", "clearedDungeons": 1, "openSlots": 1})");
    for (const ShopGemUIData& box : ShopController().GetShopSlotData(ShopType::ARTIFACT)) {
        // A new count for each box: a callback kept from the box before would make it miss or
        // would run on a variable that is gone.
        int agreed = 0;
        MonoPopupBehaviour::Create<ArtifactOpenPopUp>(ArtifactOpenPopUp::Path)->SetInfo(box, [&] { ++agreed; });
        EXPECT_EQ(IsShown("ArtifactOpenPopUp.goldSprite"), box.CurrencyType == TypeCurrency::Gold);
        EXPECT_EQ(IsShown("ArtifactOpenPopUp.gemSprite"), box.CurrencyType == TypeCurrency::Crystal);
        Tap({"ArtifactOpenPopUp.artifactOpenButton"});
        EXPECT_EQ(agreed, 1);
    }

    const ArtifactData& artifact = ArtifactController().GetArtifactDic().front();
    // The pass with the arrow comes first, so an arrow left standing would show in the second.
    for (const int pieces : {2, 1}) {
        using Result = ArtifactOpenResultPopUp;
        MonoPopupBehaviour::Create<Result>(Result::Path)->SetInfo({artifact, 1, pieces - artifact.LvUpCount()}, 2);
        EXPECT_EQ(IsShown("ArtifactOpenResultPopUp.lvUpArrowSprite"), pieces == 2);
        EXPECT_EQ(IsShown("ArtifactOpenResultPopUp.newPanel"), !artifact.IsAcquired());
        Tap({"ArtifactOpenResultPopUp.closeButton"});
        // Owning a piece can change whether the artifact still counts as new, so the next pass
        // asks again.
        ArtifactController().AddArtifactCount(artifact.IdNum(), 1);
    }
}

} // namespace
