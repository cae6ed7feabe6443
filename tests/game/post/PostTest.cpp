/*
 * Drives the mailbox, the gift box and the daily reward through the town's own buttons. Tests take
 * a figure such as the rows or the crystals, act by pointer, and compare the figure afterwards.
 * Time is moved on by skipping, so that waits of minutes and days end within a test. The daily
 * reward shares the mailbox's helpers, because its rewards are counted as mails.
 */
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "gamestate/inventory/InventoryController.h"
#include "screens/post/PostSlotView.h"
#include "tests/game/support/WatchedGameTest.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;

constexpr int Day = 24 * 60 * 60;

// The helpers start from the town with no popup open, so a test closes what it has opened before
// it calls another one.
class Post : public WatchedGameTest {
protected:
    static int Crystals() { return InventoryController().Gem().Count(); }
    static std::size_t Rows() { return World::FindAllComponents<PostSlotView>().size(); }

    void OpenMailbox() { Do("until TownMainView.btnPost \n tap TownMainView.btnPost \n seconds 0.5"); }

    // Leaves the wait for the next one on screen.
    void TakeFreeGift()
    {
        Do(R"(until TownMainView.btnGiftBox
              tap TownMainView.btnGiftBox
              until GiftBoxPopup.buttonConfirm
              tap GiftBoxPopup.buttonConfirm
              tap TownMainView.btnGiftBox
              until GiftBoxPopup.buttonOpen)");
    }
};

TEST_F(Post, MailIsCollectedSinglyAndAllAtOnce)
{
    Launch({.player = Json::Parse(R"({"nickname": "Reader",
        "mail": [{"id": 101, "count": 700}, {"id": 104, "count": 2}, {"id": 102, "count": 3}, {"id": 302, "count": 1}]})")});
    EnterTown();
    OpenMailbox();
    // Measured and not assumed, so the later checks hold whatever number of mails the player
    // begins with.
    const std::size_t waiting = Rows();
    EXPECT_THAT(pilot->Labels(), testing::IsSupersetOf({std::string("Gold +700"), ShownText("ITEM_KEY") + " +2"}));
    pilot->Back();
    OpenMailbox();
    ASSERT_EQ(Rows(), waiting);

    const int crystals = Crystals();
    Do("expect PostSlotView[0].itemLabel Crystals +30 \n tap PostSlotView[0].receiveButton \n seconds 0.5");
    EXPECT_EQ(Crystals(), crystals + 30);
    Do("tap PostSlotView[0].receiveButton \n seconds 0.5 \n tap PostView.refreshButton \n seconds 0.5");
    // Two mails have been taken singly by now, hence two rows fewer than at the start.
    EXPECT_EQ(Rows(), waiting - 2);
    EXPECT_TRUE(IsShown("TownMainView.spriteNewPost"));

    const int gold = InventoryController().Gold().Count();
    // The second tap finds nothing to collect. It must open no popup and pay nothing, so the gold
    // rises by 700 just once.
    Do("tap PostView.receiveAllButton \n until PostView.emptyNotice \n tap PostView.receiveAllButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "PostView"));
    EXPECT_EQ(InventoryController().Gold().Count(), gold + 700);
    EXPECT_FALSE(IsShown("TownMainView.spriteNewPost"));
    Do("tap PostView.closeButton");
    ExpectServerAgrees();
}

TEST_F(Post, AMailCountsDownInDaysThenOnAClockAndGoes)
{
    Launch({.player = "midgame"});
    EnterTown();
    const auto mails = PostController().GetPostUIDic();
    const auto now = static_cast<std::int64_t>(Time::Real());
    // Two seconds over a day still reads as one day. Once the other mail has run out its 4
    // seconds, this one is below a day and reads 23:59:58 or a little less.
    PostController().SetPost(TypeCurrency::Gold, mails[0].Uid, Day + 2, 1, mails[0].MessageType);
    PostController().SetPost(TypeCurrency::Gold, mails[1].Uid, 4, 1, mails[1].MessageType);
    OpenMailbox();
    EXPECT_EQ(pilot->Text("PostSlotView[0].timeStamp"), ShownText("TOMB_WORLD_DAY", 1));
    // Opening the mailbox takes at least half a second of the 4, so the clock may already show 3.
    EXPECT_THAT(pilot->Text("PostSlotView[1].timeStamp"), testing::MatchesRegex("00:00:0[34]"));

    pilot->Until([&] { return Rows() < mails.size(); }, "the mail to expire", 6);
    // The start was cut down to a whole second, so a mail that lasts its full 4 seconds cannot
    // fail this.
    EXPECT_GE(Time::Real(), now + 4);
    EXPECT_EQ(Rows(), mails.size() - 1);
    EXPECT_THAT(pilot->Text("PostSlotView[0].timeStamp"), testing::MatchesRegex("23:59:5."));
}

TEST_F(Post, APaidGiftClosesTheWaitWithIt)
{
    Launch({.player = "midgame"});
    EnterTown();
    TakeFreeGift();
    for (int box = 0; box < 2; ++box) {
        EXPECT_THAT(pilot->Text("GiftBoxPopup.labelTime"), testing::MatchesRegex("00:29:.."));
        Do("expect GiftBoxPopup.labelCost 10 \n tap GiftBoxPopup.buttonOpen \n until GiftBoxPopup.buttonConfirm");
        // The paid gift opens a second popup over the one with the wait. A single step back must
        // close both.
        EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "GiftBoxPopup", "GiftBoxPopup"));
        EXPECT_FALSE(IsShown("GiftBoxPopup.objCoolTime"));
        pilot->Back();
        EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
        Do("tap TownMainView.btnGiftBox \n until GiftBoxPopup.buttonOpen");
    }

    // 1800 seconds are the whole half hour of the wait, after which the popup closes without a
    // tap.
    Do("skip 1800 \n until gone GiftBoxPopup");
    ExpectServerAgrees();
}

TEST_F(Post, AGiftThatCannotBePaidForGivesAMessage)
{
    Launch({.player = Json::Parse(R"({"nickname": "Poor", "clearedDungeons": 1, "holdings": {"201": 0}})")});
    EnterTown();
    TakeFreeGift();
    // Checked after the free gift, so that nothing it gave can pay for the box, which costs 10.
    ASSERT_LT(Crystals(), 10);
    // The second round shows that the message leads back to a button that still works.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Do("tap GiftBoxPopup.buttonOpen \n until GiftBoxPopup.buttonOK");
        EXPECT_EQ(pilot->Text("GiftBoxPopup.labelMessage"), ShownText("GIFTBOX_NEED_MSG", 10));
        Do("tap GiftBoxPopup.buttonOK \n until GiftBoxPopup.buttonOpen");
    }
    Do("tap GiftBoxPopup.closeButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
}

TEST_F(Post, ARefusedMailOrGiftCostsNothing)
{
    Launch({.player = "midgame"});
    EnterTown();
    OpenMailbox();
    const std::size_t waiting = Rows();
    Refuse("TransferPostItem");
    Tap("PostSlotView[0].receiveButton");
    Tap("NetworkAlertPopUp.resetButton");
    // The alert's reset takes the player out of the town, so the mailbox is opened afresh and its
    // rows are counted again.
    EnterTown();
    OpenMailbox();
    EXPECT_EQ(Rows(), waiting);
    pilot->Back();

    TakeFreeGift();
    const int crystals = Crystals();
    Refuse("TryGamble");
    Tap("GiftBoxPopup.buttonOpen");
    pilot->Until("NetworkAlertPopUp.resetButton");
    // The alert lies on top of both gift popups, which a refusal leaves open.
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "GiftBoxPopup", "GiftBoxPopup", "NetworkAlertPopUp"));
    EXPECT_EQ(Crystals(), crystals);
}

class DailyReward : public Post, public testing::WithParamInterface<const char*> {};

TEST_P(DailyReward, MarksOneMoreDayEachDayOfTheWeek)
{
    Launch({.player = Json::Parse(R"({"nickname": "Daily", "dailyRewardDue": true})"),
            .settings = Json::Object({{"systemLanguage", GetParam()}})});
    for (int today = 1; today <= 7; ++today) {
        Do("until TitleView.startBtn \n tap TitleView.startBtn \n seconds 1.5");
        // On day 3 the slots 0, 1 and 2 are ticked and 3 to 6 are not.
        for (int slot = 0; slot < 7; ++slot)
            EXPECT_EQ(IsShown(fmt::format("DailyRewardView.rewardCheckSprite[{}]", slot)), slot < today) << today;
        EXPECT_EQ(pilot->Text("DailyRewardView.mintScriptLabel"), ShownText(fmt::format("DAILY_REWARD_{}", today)));
        EXPECT_EQ(pilot->Text("DailyRewardView.rewardCountLabel[6]"), "x 100");
        // No mail is collected in this test, so the attendance mails pile up: one on the first
        // day, seven on the last.
        EXPECT_EQ(std::ranges::count(PostController().GetPostUIDic(), static_cast<int>(PostType::ATTEND),
                                     &PostUIData::MessageType),
                  today);

        // All but a minute of the day goes by, so what remains is shown as two zeros.
        pilot->Skip(Day - 60);
        pilot->Seconds(1.1);
        EXPECT_EQ(pilot->Text("DailyRewardView.rewardTime"), ShownText("DAILYREW_REMAINTIME", 0, 0));
        // Even days leave by the back key and odd days by the button. Both must lead on to the
        // town.
        Do(today % 2 == 0 ? "back" : "tap DailyRewardView.closeButton");
        Do("until scene TownScene");
        Relaunch();
    }
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, DailyReward, testing::Values("en", "ko"));

} // namespace
