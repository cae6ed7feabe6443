/*
 * Drives the older run scene from the town: it names a stage, changes the scene, waits for the
 * cart's track, and then checks the start, the debug buttons, the saved records and some single
 * cells. The stage name and the load mode travel through shared singletons, so they have to be set
 * before the scene changes. Cells and debug panels are instantiated under the UI root and then
 * reached by path through the pilot.
 */
#include "engine/animation/BoneAnimation.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/resources/MVResource.h"
#include "foundation/scenes/MVSceneManager.h"
#include "run/cart/Cart.h"
#include "run/monsters/MonsterMove.h"
#include "run/older/EditingAids.h"
#include "run/older/GameInfoManager.h"
#include "run/older/InGameScene.h"
#include "run/older/ItemCells.h"
#include "run/stage/StageManager.h"
#include "tests/game/support/GameTest.h"

namespace {

class OlderRunTest : public GameTest {
protected:
    void SetUp() override
    {
        Launch({.player = "midgame"});
        EnterTown();
    }

    void EnterStage()
    {
        ConfigManager::Instance().InGameLoadMode = InGameLoadModeType::SCRIPT;
        GameInfoManager::Instance().m_CurrentStageData = "stage_1_1";
        MVSceneManager::Instance().ChangeScene("InGame");
        UntilBuilt();
    }

    // The scene's name alone does not prove that the stage is built, so this also waits until the
    // cart has way points. Tests may read the track and the monsters after it.
    void UntilBuilt()
    {
        pilot->UntilScene("InGame");
        pilot->Until([] { return !World::FindComponent<Cart>()->GetWayPointList().empty(); }, "the track");
    }

    template <class T>
    static T& Show(std::string_view path)
    {
        return *MVResource::Instantiate<T>(&UIRoot::Instance().GetObject(), path);
    }
};

TEST_F(OlderRunTest, TheDriverBuildsTheNamedStageAndStartsIt)
{
    EnterStage();
    const StageInfoData stage = StageManager::ReadStage("stage_1_1").value();
    const Cart& cart = *World::FindComponent<Cart>();
    EXPECT_EQ(cart.GetObject().Position(), stage.WayPoints.front().Position());
    ASSERT_EQ(StageManager::monsterObjList().size(), stage.Monsters.size());

    pilot->Tap("DungeonKeyListener");
    pilot->Until([&cart] { return cart.m_WayIndex > 0; }, "the cart's next point");
    const Object& monster = StageManager::monsterObjList().front()->GetObject();
    pilot->Until([&] { return monster.Position() != stage.Monsters.front().Position(); }, "the monster's first step");

    // The handler answers false although the press does open the pause popup, as the next check
    // shows.
    EXPECT_FALSE(InGameScene::Instance()->OnBackPressed());
    EXPECT_EQ(pilot->Popups().back(), "PausePopUpControl");
}

TEST_F(OlderRunTest, TheDebugButtonsRestartClearAndLeave)
{
    EnterStage();
    KeyValueStore::Instance().SetString("HERO_INFO", "someone");
    for (const std::string button : {"retryButton", "clearButton"}) {
        // A Ref turns null once its object is destroyed. The reloaded scene has the same name, so
        // waiting for the name could be satisfied by the old scene; the lost reference proves that
        // it went.
        const Ref<InGameScene> before = InGameScene::Instance();
        Show<Component>("Debug/UICheatControl");
        pilot->Tap("UICheatControl." + button);
        pilot->Until([&] { return !before; }, "the reload");
        UntilBuilt();
        // Retrying keeps the marker stored above, while clearing blanks it.
        EXPECT_EQ(KeyValueStore::Instance().GetString("HERO_INFO"), button == "retryButton" ? "someone" : "");
    }
    // A newly made store is asked with a default, so an empty answer means that the key was saved
    // blank and is not merely absent.
    EXPECT_EQ(KeyValueStore().GetString("HERO_INFO", "not saved"), "");

    Show<Component>("Debug/UICheatControl");
    // Leaving has to bring a stopped clock back to 1, or the town would stand still.
    Time::SetScale(0);
    Do("tap UICheatControl.exitButton \n until scene TownScene");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(OlderRunTest, ThereIsOneSetOfRecordsWhichWritesItsFilesEmpty)
{
    KeyValueStore::Instance().SetInt("IsRaidSkillDirectionLeft", 1);
    GameInfoManager& records = GameInfoManager::Instance();
    // A stored 1 is expected to read as false here.
    EXPECT_FALSE(records.m_IsRaidSkillDirectionLeft);
    EXPECT_EQ(records.m_CurRaidNum, 1);

    // The duplicate needs a frame to go; the Ref then reads null and the first instance stays the
    // one in use.
    const Ref<GameInfoManager> second = Object::Create("second").Add<GameInfoManager>();
    pilot->Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&GameInfoManager::Instance(), &records);

    records.ResetData();
    EXPECT_THAT(Files::Read(options.data / "STAGE_INFO").value(), testing::EndsWith("{}\n"));
    EXPECT_THAT(Files::Read(options.data / "RAID_WORLD_MAP").value(), testing::EndsWith("{\"Stages\":[]}\n"));
}

TEST_F(OlderRunTest, TheCellsShowWhatTheyAreTold)
{
    Show<QuestPopupInventoryItemControl>("Older/QuestPopupInventoryItem").SetOutline(true);
    Show<QuestPopUpRsItemControl>("Older/QuestPopUpRsItem").SetInfo("icon_heart", 3);
    Do(R"(frames 1
          expect QuestPopupInventoryItemControl.buttonLabel 거래하기
          until QuestPopupInventoryItemControl.outline
          expect QuestPopUpRsItemControl.countLabel x 3)");

    auto& reward = Show<MV::InGame::InGamePreviewRewardItem>("Older/InGamePreviewRewardItem");
    // With a first argument of 0 the question mark hides the count, even though 120 is given. With
    // 1 the count shows, and -1 appears as a dash.
    reward.SetInfo(0, 120);
    Do("until InGamePreviewRewardItem.questionMark \n until gone InGamePreviewRewardItem.countLabel");
    reward.SetInfo(1, -1);
    Do("until gone InGamePreviewRewardItem.questionMark \n expect InGamePreviewRewardItem.countLabel -");
    reward.SetInfo(1, 120);
    Do("expect InGamePreviewRewardItem.countLabel 120");

    const auto& hero = Show<HeroEditControl>("Older/HeroEdit");
    hero.PlayIdleAnimation();
    EXPECT_TRUE(hero.GetObject().GetInChildren<BoneAnimation>()->IsPlaying("idle"));
}

} // namespace
