// One player sends every command that there is, first over a good network and then, from the same start, over one on
// which each command's request is lost and its answer lost, damaged and late. Both must end with the same.

#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "foundation/scenes/MVSceneManager.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/post/PostController.h"
#include "gamestate/quests/QuestController.h"
#include "gamestate/shop/ShopController.h"
#include "serverlink/NetTask.h"
#include "serverlink/queue/NetTaskManager.h"
#include "standin/server/Server.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/PlayerState.h"

#include <fmt/format.h>

#include <atomic>
#include <set>
#include <source_location>

using standin::Fault;

namespace {

constexpr std::size_t CommandCount = 32;
constexpr int Stage = 20001, Artifact = 30001, Floor = 40001, Material = 1101, Recipe = 2;

// Energy and tickets are above what refills, so that it does not matter how long the faults take.
constexpr std::string_view Traveller = R"({
    "clearedDungeons": 2, "abilityLevel": 4, "inventoryLevel": 5, "materials": 3, "goods": 1,
    "holdings": {"101": 200000, "102": 500, "103": 100, "105": 20, "201": 3000},
    "artifactLevel": 1, "artifactPieces": 20, "openSlots": 1, "mainQuestOrder": 9})";

class BadNetwork : public GameTest {
protected:
    struct Journey {
        PlayerState held;       // by the client, after its last command
        PlayerState afterLogin; // by the server
    };

    Journey Travel(bool withFaults)
    {
        Quit();
        std::filesystem::remove_all(folder.Path() / "data");
        Launch({.player = Json::Parse(Traveller)});
        pilot->SetFrameRate(10);
        pilot->SetNetworkWait({});
        if (withFaults)
            BreakEveryCommand();

        Register();
        Trade();
        UseArtifacts();
        Ride();
        WorkOnQuests();
        CollectMail();
        ExpectRefusal<GetExistingUserInfoReqPacket, GetExistingUserInfoResPacket>(NetErrorCode::CORV_DENIED);
        ExpectRefusal<DevAddItemReqPacket, DevAddItemResPacket>(NetErrorCode::INVALID_REQUEST);

        const PlayerState held = PlayerState::Capture();
        MVSceneManager::Instance().RestartGameGoMainTitle();
        Until([] { return !IsReady("TitleView.startBtn"); });
        UntilLoggedIn();
        pilot->GetGame().Server()->SetFaultHook({});
        return {held, PlayerState::Capture()};
    }

    // The commands whose fifth attempt has come. Written on the server's threads, while the test waits for the answer.
    std::set<std::string> survivors;

private:
    // The client tries four times by itself, and a fifth when the player answers the connection alert.
    void BreakEveryCommand()
    {
        pilot->GetGame().Server()->SetFaultHook([this, attempts = std::map<int, std::size_t>()](
                                                    const standin::Exchange& exchange) mutable {
            constexpr std::array Kinds{Fault::LoseRequest, Fault::LoseAnswer, Fault::DamageAnswer, Fault::HoldAnswer};
            if (exchange.command.empty())
                return Fault{};
            const std::size_t attempt = attempts[exchange.seq]++;
            if (attempt >= Kinds.size()) {
                survivors.insert(exchange.command);
                return Fault{};
            }
            if (Kinds[attempt] == Fault::HoldAnswer)
                isAnswerHeld = true;
            return Fault{Kinds[attempt]};
        });
    }

    static bool IsReady(std::string_view target)
    {
        const auto found = pilot::Target::Find(target);
        return found && found->IsReady();
    }

    // Waits for the network between frames as the pilot would, but lets a held answer time out, and then sends again.
    void Until(const std::function<bool()>& condition)
    {
        const auto step = [&] {
            while (!isAnswerHeld && !HttpClient::Instance().WaitUntilIdle(std::chrono::milliseconds(1))) {
            }
            if (isAnswerHeld.exchange(false)) {
                pilot->Until([this] { return std::ranges::count(pilot->Popups(), "NetworkAlertPopUp") > 0; },
                             "the alert");
                pilot::Target::Require("NetworkAlertPopUp.resetButton").GetObject().Get<Button>()->OnClick();
            }
            return condition();
        };
        pilot->Until(step, "an answer");
    }

    void UntilLoggedIn()
    {
        Until([] { return IsReady("TitleView.startBtn"); });
    }

    void Register()
    {
        Until([] { return IsReady("NicknamePopupView.button"); });
        Do("tap NicknamePopupView.input \n type Traveller \n tap NicknamePopupView.button");
        // Two alerts welcome the new name.
        for (int alert = 0; alert < 2; ++alert) {
            Until([] { return IsReady("CommonAlertPopUp.closeButton"); });
            pilot->Tap("CommonAlertPopUp.closeButton");
        }
        UntilLoggedIn();
    }

    // A callback for any operation, which Wait counts.
    auto Done()
    {
        return [this](const auto&...) { ++callbacks; };
    }

    // Until the queue is empty, by when exactly so many callbacks must have run.
    void Wait(int expected = 1, std::source_location caller = std::source_location::current())
    {
        Until([] { return NetTaskManager::Instance().IsIdle(); });
        if (const int counted = std::exchange(callbacks, 0); counted != expected)
            throw pilot::Failure(fmt::format("{} callbacks, not {}, at line {}", counted, expected, caller.line()));
    }

    void Trade()
    {
        InventoryController().UpgradeLevel(Done());
        Wait();
        InventoryController().OnSellItem(Material, 1, Material, Done());
        Wait();
        ForgeController().MakeItem(Recipe, Done());
        Wait();
        CharController().UpgradeMerchat(Done(), CharLevelUpType::HP);
        Wait();
        ShopController().Purchase(ShopController().GetShopSlotData(ShopType::GOLD).at(0), Done());
        Wait();
    }

    void UseArtifacts()
    {
        ShopController().PurchaseArtifact(ShopController().GetShopSlotData(ShopType::ARTIFACT).at(0), Done());
        Wait();
        ShopController().TryFreeGambleTask(Done());
        Wait();
        ArtifactController().ArtifactLevelUp(Artifact, Done());
        Wait();
        ArtifactController().SlotOpen(1, Done());
        Wait();
        ArtifactController().EquipArtifact(Artifact, 1, Done());
        Wait();
        ArtifactController().UnEquipArtifact(1, Done());
        Wait();
    }

    void Ride()
    {
        DungeonController dungeons;
        IngameDungeonContoller::SetSelectedDungeonID(Stage);
        dungeons.StartGame(Stage, Done());
        Wait();
        dungeons.EndGame(DungeonController::Won, [&](const EndGameResPacket& answer) {
            callbacks += dungeons.ClearDungeon(answer.returnData);
        });
        Wait();
        dungeons.UpgradeStage(Stage, Done());
        Wait();

        NetTask<EnterTombReqPacket, EnterTombResPacket>().Request({}, Done());
        Wait();
        SelectTombLevelPacket choice;
        choice.requestData.tombLevel = TOMB_DIFFICULTY_EASY;
        NetTask<SelectTombLevelPacket, SelectTombLevelResPacket>().Request(choice, Done());
        Wait();
        IngameDungeonContoller::SetSelectedDungeonID(Floor);
        dungeons.StartTombGame(Floor, Done(), false);
        Wait();
        dungeons.EndTombGame(DungeonController::Won, Done());
        Wait();
    }

    void WorkOnQuests()
    {
        QuestController quests;
        quests.ClearMainQuest([&](bool) { callbacks += quests.CompleteMainQuest(); });
        Wait();
        constexpr int SubQuestSlots = 3; // so these commands queue up behind one another
        quests.RefreshSubQuestData(Done());
        Wait(SubQuestSlots);
        const std::vector<QuestSummarySubUIData> offered = quests.GetSummaryInfo().SubQuestList;
        quests.CompleteSubQuest(offered.at(0).UID, Done());
        Wait();
        quests.GiveupSubQuest(offered.at(1).UID, Done());
        Wait();
    }

    void CollectMail()
    {
        PostController post;
        post.RefreshPost(Done());
        Wait();
        post.ReceivePost(post.GetPostUIDic().at(0), Done());
        Wait();
        post.ReceiveAllPost(Done());
        Wait();
    }

    // For the two commands that this player may not send. A refusal too has to arrive, and once.
    template <class Request, class Response>
    void ExpectRefusal(NetErrorCode code)
    {
        NetTask<Request, Response>().Request({}, {},
                                             [&](const ResponseResult& result) { callbacks += result.code == code; });
        Wait();
    }

    std::atomic<bool> isAnswerHeld = false;
    int callbacks = 0;
};

TEST_F(BadNetwork, NoCommandIsLostOrPaidTwiceAndNoneHangs)
{
    const Journey calm = Travel(false);
    const Journey rough = Travel(true);

    EXPECT_THAT(survivors, testing::SizeIs(CommandCount));
    calm.held.ExpectSameIn(rough.held);
    calm.afterLogin.ExpectSameIn(rough.afterLogin);
    rough.held.ExpectSameIn(rough.afterLogin);
}

} // namespace
