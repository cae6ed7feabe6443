// The client and the stand-in server hold two separate readings of the rules. These tests show that they agree.

#include "gamestate/quests/QuestController.h"
#include "standin/server/Server.h"
#include "tests/game/agreement/RandomPlayer.h"
#include "tests/game/support/GameTest.h"

#include <set>

namespace {

class Agreement : public GameTest, public testing::WithParamInterface<unsigned> {
protected:
    // Breaks one exchange in five at its first attempt, mostly after the server has committed it.
    void BreakExchanges()
    {
        // The lambda owns the random numbers and is mutable, so they advance from one exchange to
        // the next and depend only on the seed and the order of the draws.
        pilot->GetGame().Server()->SetFaultHook([this, random = std::mt19937(GetParam())](
                                                    const standin::Exchange& exchange) mutable {
            using standin::Fault;
            // Retries pass unharmed, so one repetition is enough to get a command through. They
            // use up no random number either.
            if (exchange.command.empty() || exchange.isRetry)
                return Fault{};
            commands.insert(exchange.command);
            // LoseAnswer is listed twice to double its weight.
            constexpr std::array Kinds{Fault::LoseAnswer, Fault::LoseAnswer, Fault::DamageAnswer, Fault::LoseRequest};
            // Draws from 4 * 5 = 20 numbers, of which 0 to 3 pick a fault: 2 gives DamageAnswer,
            // while 4 to 19 leave the exchange alone.
            const std::size_t draw = random() % (Kinds.size() * 5);
            return draw < Kinds.size() ? Fault{Kinds[draw]} : Fault{};
        });
    }

    // Written on the server's threads, while the test waits for the answer.
    std::set<std::string> commands;
};

TEST_P(Agreement, NothingLegalIsRefusedAndEveryLoginGivesWhatTheClientHeld)
{
    constexpr int Logins = 8;
    constexpr int OperationsPerLogin = 125;
    Launch({.player = Json::Object({{"nickname", "Dice"}, {"holdings", Json::Object({{"201", 3000}})}}),
            .seed = GetParam()});
    BreakExchanges();
    EnterTown();

    RandomPlayer player(*pilot, GetParam());
    for (int login = 0; login < Logins; ++login) {
        SCOPED_TRACE(testing::Message() << "before login " << login + 1);
        // Only attempts for which Act returns true count, so each round ends after 125 operations
        // carried out, or 1000 over all eight.
        for (int done = 0; done < OperationsPerLogin;)
            done += player.Act() ? 1 : 0;
        ExpectServerAgrees();
        player.Settle();
        // Stops at the first round that went wrong, since later rounds would start from a state
        // that already differs.
        ASSERT_FALSE(HasFailure());
    }

    // The hook writes to commands on the server's threads, so it is taken away before the set is
    // read here.
    pilot->GetGame().Server()->SetFaultHook({});
    // Makes sure that the random play reached these commands; one that was not sent would agree
    // without proving anything.
    EXPECT_THAT(commands, testing::IsSupersetOf({"StartGame",        "EndGame",         "StartTombGame",
                                                 "EndTombGame",      "SelectTombLevel", "UpgradeStage",
                                                 "MakeItem",         "SellItem",        "UpgradeMerchantAbility",
                                                 "BuyStoreItem",     "TryGamble",       "TryFreeGamble",
                                                 "OpenArtifactSlot", "EquipArtifact",   "UnequipArtifact",
                                                 "UpgradeArtifact",  "ClearMainQuest",  "GetSubQuest",
                                                 "ClearSubQuest",    "CancelSubQuest",  "TransferPostItem"}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Agreement, testing::Values(1, 2, 3));

using QuestAgreement = GameTest;

TEST_F(QuestAgreement, AQuestForALevelUpDoesNotEndTheLineForWhoeverHasTheHighestLevel)
{
    constexpr int RaiseHitPoints = 2;
    constexpr int RaiseSpeed = 5;
    Launch({.player = Json::Parse(R"({"nickname": "Eager", "clearedDungeons": 1, "abilityLevel": 99, "materials": 1,
                                      "goods": 1, "mainQuestOrder": 2})")});
    pilot->Until("TitleView.startBtn");
    QuestController quests;
    // Goes through the main quests of order 2 to 5. The player starts at ability level 99, and
    // each quest still has to be clearable and lead on to a higher order.
    for (int order = RaiseHitPoints; order <= RaiseSpeed; ++order) {
        ASSERT_TRUE(quests.IsMainQuestAllClear()) << order;
        // The client completes the quest inside the callback. It refers to the local controller,
        // which outlives the wait below.
        quests.ClearMainQuest([&](bool) { quests.CompleteMainQuest(); });
        pilot->Until([&] { return quests.GetCurrentQuestOrder() > order; }, "the next quest", 1);
    }
}

} // namespace
