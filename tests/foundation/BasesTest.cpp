/*
 * Checks four small building blocks against literal results: a weighted pick, a singleton store, a
 * state machine and a field dump. The helper types declared between the tests either record the
 * calls they receive or hold fields of known content. Only the store's test starts an application,
 * since its point is what a new launch does to the store.
 */
#include "foundation/bases/ChanceValue.h"
#include "foundation/bases/DataManager.h"
#include "foundation/bases/StateMachine.h"
#include "foundation/bases/ToStringBase.h"
#include "tests/foundation/FoundationTest.h"

struct PurseManager : DataManager<PurseManager> {
    void Initialize() override { gold = 10; }
    int gold = 0;
};

namespace {

TEST(ChanceValue, TheFirstIndexTakesOneDrawFromTheLast)
{
    const auto indices = [](std::vector<int> weights, int sum) {
        std::string picks;
        // A draw up to and including the running total of the weights belongs to an index. With
        // {2, 3}, draws 0, 1 and 2 give 0, and 3 and 4 give 1.
        for (int draw = 0; draw < sum; ++draw)
            picks += std::to_string(ChanceValue::IndexOf(weights, draw));
        return picks;
    };
    EXPECT_EQ(indices({2, 3}, 5), "00011");
    // A weight of 0 in first place can therefore still be picked, by draw 0.
    EXPECT_EQ(indices({0, 5}, 5), "01111");
    EXPECT_EQ(indices({1, 2, 3}, 6), "001122");
    EXPECT_EQ(indices({}, 1), "0");
}

TEST(DataManager, EachLaunchHasItsOwnInitializedStore)
{
    for (int launch = 0; launch < 2; ++launch) {
        const TestApplication app;
        // The first launch leaves 11 behind, so a store that outlived its application would fail
        // here in the second.
        EXPECT_EQ(PurseManager::Instance().gold++, 10);
        EXPECT_EQ(PurseManager::Instance().gold, 11);

        const Files::Path file = Platform::Instance().dataFolder / "PurseManager";
        Files::Write(file, "");
        PurseManager::RemoveFile();
        EXPECT_FALSE(Files::Exists(file));
    }
}

struct TracedState : MV::State::IState<std::string, int> {
    void OnEnter(std::string& trace) override { trace += "<"; }
    void OnExit(std::string& trace) override { trace += ">"; }
    void OnExcute(std::string& trace) override { trace += "."; }
    int GetState() const override { return 0; }
};

TEST(StateMachine, APauseHoldsBackUpdatesButNotChanges)
{
    std::string trace;
    TracedState state;
    MV::State::StateMachine<std::string, int> machine(trace);
    machine.Update();
    machine.ChangeState(state);
    machine.Update();
    machine.pauseStage = true;
    machine.Update();
    machine.ChangeState(state);
    // The update before the first state leaves no mark, the paused one neither, and changing to
    // the same state still exits and enters it.
    EXPECT_EQ(trace, "<.><");
    EXPECT_EQ(machine.PrevState(), &state);
}

struct Parcel : ToStringBase {
    std::vector<int> stamps{1};
    FIELDS(stamps)
    std::string ToString() const override { return DumpFields(*this); }
};

struct Gift : Parcel {
    std::optional<float> weight;
    std::vector<std::string> wishes{"luck", "gold"};
    FIELDS_WITH_BASE(Parcel, weight, wishes)
    std::string ToString() const override { return DumpFields(*this); }
};

TEST(ToStringBase, ListsOwnFieldsWithTheirItemsAndThenTheBases)
{
    EXPECT_EQ(Gift().ToString(), "weight : \nwishes : List(2)\n  [0] luck\n  [1] gold\nstamps : List(1)\n");
}

} // namespace
