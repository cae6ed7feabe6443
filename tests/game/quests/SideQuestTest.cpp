/*
 * Covers the side quests that heroes bring to the town, from a hero's walk in to the successor
 * that takes his place. A test sets the stock, which decides whether quests can be met, and the
 * cleared stages, which decide how many heroes come. It then waits for a hero to arrive, since a
 * tap does nothing before that. Quests are told apart by their uid, so a new uid at the front of
 * the list marks the successor. The last two tests look at where four heroes stand and walk.
 */
#include "foundation/config/ConfigManager.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/quests/QuestController.h"
#include "tests/game/support/GameTest.h"

#include <set>

using testing::ElementsAre;

namespace {

class SideQuest : public GameTest {
protected:
    // Two cleared stages give one slot.
    void Begin(int stock, int clearedStages = 2)
    {
        Launch({.player = Json::Object({{"nickname", "Tester"},
                                        {"clearedStages", clearedStages},
                                        {"inventoryLevel", 99},
                                        {"materials", stock},
                                        {"goods", stock}})});
        EnterTown();
        Do("until SubQuestSummaryBoxView \n until gone UILoadingPopup");
    }

    // The hero may not have appeared yet, so he is looked for before his text is read.
    void UntilArrived(const std::string& hero = "SubQuestSummaryBoxView")
    {
        pilot->Until([&] { return pilot::Target::Find(hero) && pilot->Text(hero + ".isLive") == "true"; }, "a hero");
    }

    void OpenQuest() { Do("tap SubQuestSummaryBoxView.buttonBox \n until QuestNewPopup.closeButton \n seconds 0.5"); }

    void UntilSuccessorOf(int uid)
    {
        // The list can be empty between two quests, and Uid reads its first entry, so emptiness
        // has to be ruled out first.
        pilot->Until([uid] { return !QuestManager::Instance().SubQuestList().empty() && Uid() != uid; }, "a successor");
        UntilArrived();
        EXPECT_FALSE(pilot::Target::Find("SubQuestSummaryBoxView[1]"));
    }

    // Needs at least one quest in the list.
    static int Uid() { return QuestManager::Instance().SubQuestList().front().UID(); }
    static Object& Hero(const std::string& hero = "SubQuestSummaryBoxView")
    {
        return pilot::Target::Require(hero).GetObject();
    }
    static bool Shows(const std::string& mark)
    {
        return pilot::Target::Require("SubQuestSummaryBoxView." + mark).IsVisible();
    }
};

TEST_F(SideQuest, ANewHeroWalksInAndIsThereAlreadyAtTheNextVisit)
{
    Begin(0);
    pilot->Seconds(4);
    // Four seconds in, he is still on his way to -150, and the tap that follows must open nothing.
    EXPECT_LT(Hero().LocalPosition().x, -150);
    Do("tap SubQuestSummaryBoxView.buttonBox");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));

    UntilArrived();
    EXPECT_EQ(Hero().LocalPosition().x, -150);
    EXPECT_TRUE(Shows("spriteNew"));
    OpenQuest();
    EXPECT_FALSE(pilot::Target::Require("QuestNewPopup.buttonComplete").IsReady());
    pilot->Back();
    // Having been opened, the quest is no longer new. The marks are refreshed by this call, and
    // the new mark gives way to the item.
    QuestController().OnChange();
    EXPECT_FALSE(Shows("spriteNew"));
    EXPECT_TRUE(Shows("spriteItem"));

    pilot->Seconds(8);
    // By now he has left the place where he arrived and strolls on his stretch, which ends short
    // of it.
    EXPECT_THAT(Hero().LocalPosition().x, testing::AllOf(testing::Ge(-400), testing::Le(-180)));

    ExpectServerAgrees();
    pilot->Until("SubQuestSummaryBoxView");
    // This time he stands at the place of arrival at once, without walking in, and his quest is
    // still known as seen.
    EXPECT_EQ(Hero().LocalPosition().x, -150);
    EXPECT_TRUE(Shows("spriteItem"));
}

TEST_F(SideQuest, AChainPaysItsHeartsAndMakesWayForTheNext)
{
    // Two of every material and good are enough for all steps of the chain, so each can be handed
    // in at once.
    Begin(2);
    UntilArrived();
    EXPECT_TRUE(Shows("spriteCheck"));
    const int uid = Uid();
    // Copied now, because the quest has gone from the list by the time its reward is compared.
    const SubQuestUIData quest = QuestController().GetSubQuestInfo(uid);
    const int steps = QuestController().GetSubQuestStepMax(quest.IdNum);
    const int hearts = InventoryController().Star().Count();

    OpenQuest();
    for (int done = 0; done < steps; ++done) {
        EXPECT_EQ(pilot->Text("QuestNewPopup.stepLabel"), Format("{0}/{1}", done, steps));
        // With two steps done, segments 0 and 1 are lit and 2 to 4 are not.
        for (int segment = 0; segment < 5; ++segment)
            EXPECT_EQ(pilot::Target::Require(Format("QuestNewPopup.progressStep[{0}]", segment)).IsVisible(),
                      segment < done);
        Do(R"(tap QuestNewPopup.buttonComplete
              until QuestCompletePopup.closeButton
              until gone UILoadingPopup
              tap QuestCompletePopup.closeButton)");
    }
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "SubQuestRewardFinalPopup"));
    EXPECT_EQ(pilot->Text("SubQuestRewardFinalPopup.pointLable"), ToText(quest.SuccessPoint));
    EXPECT_EQ(InventoryController().Star().Count(), hearts + quest.SuccessPoint);
    pilot->Back();

    UntilSuccessorOf(uid);
    ExpectServerAgrees();
}

TEST_F(SideQuest, OneGivenUpIsRenewedOnlyAfterTheWait)
{
    Begin(0);
    UntilArrived();
    const int uid = Uid();
    const int wait = ConfigManager::Instance().Option()->refreshQuestSec;
    OpenQuest();
    // The first answer declines, and the hero must still be there. Only the second one gives the
    // quest up.
    Do(R"(tap QuestNewPopup.buttonGiveup
          until CommonAlertPopUp.anotherButton
          tap CommonAlertPopUp.anotherButton
          expect SubQuestSummaryBoxView.isLive true
          tap QuestNewPopup.buttonGiveup
          until CommonAlertPopUp.closeButton
          tap CommonAlertPopUp.closeButton
          until QuestRenewNoticePopup.closeButton
          frames 1)");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "QuestRenewNoticePopup"));
    // A wait of 90 seconds, for example, would read 1 min 30 sec.
    EXPECT_EQ(pilot->Text("QuestRenewNoticePopup.remainTimeLabel"), Format("{0} min {1} sec", wait / 60, wait % 60));
    EXPECT_TRUE(Shows("spriteGiveup"));

    // Together these stop about 10 seconds short of the end of the wait, so the old quest must
    // still be in place.
    pilot->Skip(wait - 20);
    pilot->Seconds(10);
    EXPECT_EQ(Uid(), uid);

    // The countdown does not run below zero for a game that comes back late.
    pilot->Skip(60);
    pilot->Until([this] { return pilot->Text("QuestRenewNoticePopup.remainTimeLabel") == "0 min 0 sec"; }, "zero", 2);
    pilot->UntilGone("QuestRenewNoticePopup");
    UntilSuccessorOf(uid);
    EXPECT_TRUE(Shows("spriteNew"));
    ExpectServerAgrees();
}

TEST_F(SideQuest, TheWaitGoesOnAcrossALogin)
{
    Begin(0);
    const int uid = Uid();
    QuestController().GiveupSubQuest(uid, {});
    pilot->Frames(5);
    ExpectServerAgrees();
    pilot->Seconds(2);
    EXPECT_EQ(Uid(), uid);
    // The whole wait on top of the seconds already gone, so it is over for certain, whether or not
    // the login kept the time.
    pilot->Skip(ConfigManager::Instance().Option()->refreshQuestSec);
    UntilSuccessorOf(uid);
}

TEST_F(SideQuest, FourHeroesTakeASpotEachAndCanAllBeReached)
{
    // Fifteen cleared stages bring four heroes.
    Begin(0, 15);
    for (int index = 0; index < 4; ++index) {
        const std::string hero = Format("SubQuestSummaryBoxView[{0}]", index);
        UntilArrived(hero);
        // A hero is the only child of his spot, so no two can share one.
        EXPECT_EQ(Hero(hero).Parent()->ChildCount(), 1);
        // Heroes move and may cover each other, so the tap waits until this one's button can be
        // reached.
        pilot->Until(hero + ".buttonBox");
        pilot->Tap(hero + ".buttonBox");
        Do("until QuestNewPopup.closeButton \n tap QuestNewPopup.closeButton");
    }
}

// Every rest is on one of the places of his stretch, or where he arrived, and wherever that is he is seen whole, on the
// street.
TEST_F(SideQuest, HeroesStrollFromPlaceToPlaceInSight)
{
    // The 23 places from -400 to -180 in steps of 10, and the place of arrival. Whole numbers this
    // small are exact as floats, so looking them up needs no tolerance.
    std::set<float> places{-150};
    for (int x = -400; x <= -180; x += 10)
        places.insert(static_cast<float>(x));
    Begin(0, 15);
    pilot->Seconds(10);
    std::vector<std::string> heroes;
    for (int index = 0; index < 4; ++index)
        heroes.push_back(Format("SubQuestSummaryBoxView[{0}]", index));
    std::vector<std::set<float>> restedAt(heroes.size());
    for (int second = 0; second < 90; ++second) {
        std::vector<float> before;
        before.reserve(heroes.size());
        for (const std::string& hero : heroes)
            before.push_back(Hero(hero).LocalPosition().x);
        pilot->Seconds(1);
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            const float x = Hero(heroes[i]).LocalPosition().x;
            // A hero who has moved within the second is walking, and only places of rest are
            // checked.
            if (x != before[i])
                continue;
            ASSERT_TRUE(places.contains(x)) << heroes[i] << " rests at " << x;
            restedAt[i].insert(x);
            const Rect box = pilot::Target::Require(heroes[i] + ".buttonBox").GetObject().WorldBox();
            // The whole width of his button has to stay between -640 and 640, not just his middle.
            ASSERT_GE(box.min.x, -640) << heroes[i] << " at " << x;
            ASSERT_LE(box.max.x, 640) << heroes[i] << " at " << x;
            ASSERT_THAT(Hero(heroes[i]).Position().y, testing::AllOf(testing::Ge(-230), testing::Le(-130)));
        }
    }
    // Each hero must have rested at four different places or more, so one who stands still all the
    // time fails.
    EXPECT_THAT(restedAt, testing::Each(testing::SizeIs(testing::Ge(4))));
}

} // namespace
