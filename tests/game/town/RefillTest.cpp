/*
 * Checks that potions and tickets recover with time, by the amounts and countdowns that the
 * currency bar shows. Begin brings a player with given amounts into town; time then passes in view
 * of the bar, in another scene through StayAway, or in a jump before a relaunch. The expected
 * amounts are worked out from the countdowns read beforehand and the periods in the config. The
 * readings come from the bar's labels, so the town has to be open whenever one is taken.
 */
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/scenes/MVSceneManager.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "tests/game/support/GameTest.h"

namespace {

// A countdown steps once a second, and the server rounds to seconds.
constexpr int Slack = 3;

class RefillTest : public GameTest {
protected:
    void Begin(int potions, int tickets)
    {
        Launch({.player =
                    Json::Object({{"nickname", "Timer"},
                                  {"clearedDungeons", 2},
                                  {"holdings", Json::Object({{"101", 100000}, {"103", potions}, {"105", tickets}})}})});
        EnterTown();
        pilot->SetFrameRate(10);
        // Longer than one step of the countdown, so the clocks have moved on at least once before
        // a test reads them.
        pilot->Seconds(1.2);
    }

    // What the bar shows.
    int Potions() const { return std::stoi(pilot->Text("CurrencyView.energyLabel")); }
    // The label reads like 4/5, and std::stoi stops at the slash.
    int Tickets() const { return std::stoi(pilot->Text("CurrencyView.tombticketLabel")); }
    int ToPotion() const { return SecondsOf(pilot->Text("CurrencyView.energyTimeLabel")); }
    int ToTicket() const { return SecondsOf(pilot->Text("CurrencyView.tombticketTimeLabel")); }

    // Needs two digits of minutes: std::stoi stops at the colon and the seconds are taken from the
    // fourth character on, so 04:30 gives 4 * 60 + 30 = 270.
    static int SecondsOf(const std::string& clock) { return std::stoi(clock) * 60 + std::stoi(clock.substr(3)); }
    static int PotionPeriod() { return ConfigManager::Instance().Option()->potionRecoverySec; }
    static int TicketPeriod() { return ConfigManager::Instance().Option()->ticketRecoverySec; }

    void StartStage()
    {
        bool isStarted = false;
        // The callback writes to a local of this method, which therefore waits for it before
        // returning.
        DungeonController().StartGame(DungeonManager::Instance().GetDungeonDataList().front().IdNum(),
                                      [&isStarted] { isStarted = true; });
        pilot->Until([&isStarted] { return isStarted; }, "the start of the run");
    }

    // Leaves the town as a run does.
    void StayAway(int seconds)
    {
        // The time is skipped in a scene without the bar, so what fell due must be made up for on
        // the return to town.
        MVSceneManager::Instance().ChangeScene("Empty");
        pilot->UntilScene("Empty");
        pilot->Skip(seconds);
        MVSceneManager::Instance().ChangeScene(MVSceneManager::TownScene);
        pilot->UntilScene("TownScene");
        pilot->Seconds(1.2);
    }

    // A login leaves both amounts and, but for the time that it takes, both countdowns as they are.
    void ExpectSameAfterLogin(int slack = Slack)
    {
        // Amounts come first, at 0 and 1, and the clocks after them, at 2 and 3. Amounts must
        // match exactly; a clock may have run on by the time that the login took, but not below 0,
        // which is what a full store shows.
        const auto shown = [this] { return std::array{Potions(), Tickets(), ToPotion(), ToTicket()}; };
        const auto before = shown();
        const double start = Time::Real();
        ExpectServerAgrees();
        pilot->Seconds(1.2);
        const auto after = shown();
        EXPECT_EQ(after[0], before[0]);
        EXPECT_EQ(after[1], before[1]);
        for (const std::size_t clock : {2U, 3U})
            EXPECT_NEAR(after[clock], std::max(before[clock] - (Time::Real() - start), 0.0), slack);
    }
};

TEST_F(RefillTest, EachPeriodGrantsOneUnitEvenWhileTheGameStandsStill)
{
    Begin(2, 1);
    const int toPotion = ToPotion();
    const int toTicket = ToTicket();
    // The countdown must go by real time, so stopping the game's clock may not hold it up.
    Time::SetScale(0);

    // Stops 3 seconds short of the grant, where the amount must be unchanged, and then goes to 3
    // seconds past it.
    pilot->Seconds(toPotion - Slack);
    EXPECT_EQ(Potions(), 2);
    EXPECT_NEAR(ToPotion(), Slack, 1);
    pilot->Seconds(2 * Slack);
    EXPECT_EQ(Potions(), 3);

    // This ends 3 seconds after the ticket is due. With 100 seconds to the potion, 700 to the
    // ticket and a period of 300, potions come at 100, 400 and 700: the one already seen and 600 /
    // 300 = 2 more.
    pilot->Seconds(toTicket - toPotion);
    const int periods = (toTicket - toPotion) / PotionPeriod();
    EXPECT_EQ(Potions(), 3 + periods);
    EXPECT_EQ(Tickets(), 2);
    // Each period ends at the first step after it is over.
    ExpectSameAfterLogin(Slack + periods);
}

TEST_F(RefillTest, WhatFellDueDuringARunOrWithTheGameClosedIsCaughtUp)
{
    Begin(3, 0);
    const int toPotion = ToPotion();
    StartStage();
    // Read after the start, so that what the run costs is already taken off.
    const int left = InventoryController().Energy().Count();
    const int away = TicketPeriod() + 100;
    StayAway(away);
    // One potion falls due after `toPotion`, and one more for each whole period in the rest. With
    // 200 seconds to go, a period of 300 and 1000 seconds away, that is 1 + 800 / 300 = 3.
    EXPECT_EQ(Potions(), left + 1 + (away - toPotion) / PotionPeriod());
    EXPECT_EQ(Tickets(), 1);
    ExpectSameAfterLogin();

    const int potions = Potions();
    pilot->Skip(3 * PotionPeriod());
    Relaunch();
    EnterTown();
    EXPECT_EQ(Potions(), potions + 3);
}

TEST_F(RefillTest, ARunThatStartsRightAfterAGrantEarnsNoSecondOne)
{
    Begin(10, 1);
    pilot->Skip(ToTicket() + 1);
    // The bar must have granted the ticket before the run starts; the return must then not count
    // the same period again.
    pilot->Until([this] { return Tickets() == 2; }, "the ticket");
    StartStage();
    StayAway(10);
    EXPECT_EQ(Tickets(), 2);
}

TEST_F(RefillTest, AFullStoreStopsTheCountdownAndALargerOneStartsItAgain)
{
    Begin(19, 4);
    const int capacity = CharController().Potion();
    StartStage();
    // Far longer than either store needs, so both amounts must stop at their limits.
    StayAway(10 * TicketPeriod());
    EXPECT_EQ(Potions(), capacity);
    Do("expect CurrencyView.tombticketLabel 5/5 \n expect CurrencyView.tombticketTimeLabel 00:00");
    EXPECT_EQ(ToPotion(), 0);

    CharController().UpgradeMerchat({}, CharLevelUpType::POTIONMAX);
    pilot->Seconds(2);
    EXPECT_GT(CharController().Potion(), capacity);
    EXPECT_EQ(pilot->Text("CurrencyView.energyLabel"), Format("{0}/{1}", capacity, CharController().Potion()));
    // The time spent with a full store is not credited: the countdown begins with a whole period.
    EXPECT_NEAR(ToPotion(), PotionPeriod(), Slack);
    ExpectSameAfterLogin();

    // An amount above the limit is kept, but the countdown stops and a further period adds
    // nothing.
    CharController().IncreasePotion(50);
    EXPECT_EQ(ToPotion(), 0);
    pilot->Seconds(PotionPeriod() + Slack);
    EXPECT_EQ(Potions(), capacity + 50);
}

TEST_F(RefillTest, ASecondBarSharesTheBattery)
{
    Begin(2, 1);
    const int toPotion = ToPotion();
    pilot->Open("Tests/SecondCurrencyBar");
    EXPECT_NEAR(ToPotion(), toPotion, 1);
    pilot->Seconds(toPotion + Slack);
    // Two bars are open when the potion falls due; if each granted it, this would be 4.
    EXPECT_EQ(Potions(), 3);
    pilot->Back();
    EXPECT_EQ(Potions(), 3);
    EXPECT_NEAR(ToPotion(), PotionPeriod() - Slack, Slack);
}

} // namespace
