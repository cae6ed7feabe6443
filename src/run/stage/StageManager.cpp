/*
 * Fills a loaded scene with the screen, the heroes or the chaser, the cart and the music, in
 * routines that each give up a frame at their end. The hero points are read from the scene into
 * m_DicHeroWayPoint, and the position queries answer from that copy, so LoadHeroWayPoint has to
 * run again when the scene's points change. m_GameMode decides who is spawned and which music
 * plays, so it must be set before CreateStage. A raid goes through CreateRaid instead, in a single
 * call without waiting.
 */
#include "run/stage/StageManager.h"

#include "engine/core/ApplicationState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "run/cart/Cart.h"
#include "run/heroes/HeroNavigationControl.h"
#include "run/heroes/HeroObjectManager.h"
#include "run/hud/InGameUIControl.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/RaidLink.h"

#include <algorithm>

namespace {

constexpr std::string_view RunScreenPath = "Prefab/ScenePrefab/InDungeon/UIPanelDungeon";
constexpr std::string_view ChaserPath = "Prefab/ScenePrefab/InDungeon/IGFollowMonster";
constexpr std::string_view CartPath = "Prefab/ScenePrefab/InDungeon/IGCart";

constexpr std::string_view TombMusic = "Sound/BGM/BGM_TreasureDungeon";
constexpr std::array DungeonMusic{"Sound/BGM/BGM_DungeonGreen", "Sound/BGM/BGM_DungeonBlue",
                                  "Sound/BGM/BGM_DungeonYellow", "Sound/BGM/BGM_DungeonWhite",
                                  "Sound/BGM/BGM_DungeonRed"};

} // namespace

StageManager& StageManager::Instance()
{
    return ApplicationState::Get<StageManager>();
}

// The four effect templates are loaded once here and stay loaded as long as the manager holds
// them.
StageManager::StageManager()
    : m_fxBind(MVResource::Load("Prefab/ScenePrefab/InDungeon/IGfxbind")),
      m_fxFreeze(MVResource::Load("Prefab/ScenePrefab/InDungeon/IGfxfreeze01")),
      m_fxPoison(MVResource::Load("Prefab/ScenePrefab/InDungeon/IGfxpoison01")),
      m_fxRecover(MVResource::Load("Prefab/ScenePrefab/InDungeon/IGfxrecover01"))
{}

Routine StageManager::CreateUI()
{
    MonoPopupBehaviour::Create(RunScreenPath);
    co_await EndOfFrame();
}

Routine StageManager::CreateStage(int dungeon)
{
    // Has to come before the spawning, which is given m_LastHeroWayPoint.
    LoadHeroWayPoint();
    if (m_GameMode == GameMode::InGame) {
        HeroObjectManager::Instance().SpwanHeroes(m_LastHeroWayPoint);
        if (const InGameUIControl* screen = InGameUIControl::Instance(); screen && screen->heroNavigationControl())
            screen->heroNavigationControl()->MakeHeroes();
    } else {
        // The chaser hangs under the same root that LoadMonsterInfo empties, so the monsters must
        // have been loaded before this step.
        MVResource::Instantiate(World::Find(StageLayout::MonsterRoot), ChaserPath);
    }
    InitSound(false, dungeon);
    co_await EndOfFrame();
}

Routine StageManager::CreateCart()
{
    m_Cart = MVResource::Instantiate<Cart>(World::Find(StageLayout::WorldRoot), CartPath);
    co_await EndOfFrame();
}

Routine StageManager::MosterTombSet()
{
    const DungeonController dungeon;
    for (const Ref<MonsterMove>& monster : monsters)
        monster->SetMosterTombInfo(dungeon.GetTombMonserSpd(), dungeon.GetTombMonserDmg());
    co_await NextFrame();
}

Routine StageManager::MosterMoveStart()
{
    for (const Ref<MonsterMove>& monster : monsters)
        monster->GetObject().SendMessage(MonsterMove::StartMessage);
    co_await NextFrame();
}

void StageManager::CreateRaid(RaidLevel /*level*/)
{
    // The mode is no longer InGame from here on, whatever the scene turns out to contain; a
    // missing player or boss only skips its own part.
    m_GameMode = GameMode::Raid;
    LoadHeroWayPoint();
    if (Object* player = World::FindWithTag(StageLayout::PlayerTag)) {
        m_Cart = player->GetOrAdd<Cart>();
        m_Cart->Init();
    }
    const Object* monster = World::FindWithTag(Cart::BossMonsterTag);
    if (RaidBoss* boss = monster ? monster->Get<RaidBoss>() : nullptr)
        boss->StartAttack();
    InitSound(true, 0);
}

// The tomb's music depends on the mode alone and ignores the number. In the InGame mode dungeon 1
// plays entry 0 and dungeon 5 entry 4, while 0 or 6 has no entry and silences the music, as a raid
// does.
void StageManager::InitSound(bool isRaid, int dungeonNumber) const
{
    SoundManager& sound = SoundManager::Instance();
    if (!isRaid && m_GameMode != GameMode::InGame)
        sound.BGMSoundPlay(TombMusic);
    else if (!isRaid && dungeonNumber >= 1 && dungeonNumber <= std::ssize(DungeonMusic))
        sound.BGMSoundPlay(DungeonMusic[static_cast<std::size_t>(dungeonNumber - 1)]);
    else
        sound.BGMAllStop();
}

void StageManager::LoadHeroWayPoint()
{
    m_DicHeroWayPoint.clear();
    const Object* root = World::FindWithTag(StageLayout::HeroWayPointRootTag);
    for (int i = 0; root && i < root->ChildCount(); ++i) {
        // The child's index becomes its name, its place in m_DicHeroWayPoint and, for the last
        // child, m_LastHeroWayPoint: four points are named 0 to 3 and leave 3 there.
        root->Child(i).SetName(std::to_string(i));
        m_DicHeroWayPoint.push_back(root->Child(i).LocalPosition());
        m_LastHeroWayPoint = i;
    }
}

Vec3 StageManager::GetHeroPosition(int number) const
{
    // A negative number turns into a huge unsigned one, so the single comparison below catches it
    // as well as a number past the end.
    const auto index = static_cast<std::size_t>(number);
    return index < m_DicHeroWayPoint.size() ? m_DicHeroWayPoint[index] : Vec3(0);
}

std::vector<int> StageManager::GetHeroLocationList() const
{
    std::vector<int> numbers;
    numbers.reserve(m_DicHeroWayPoint.size());
    // The search finds the first equal position, so points at the same place share a number:
    // places A, B, A give 0, 1, 0.
    for (const Vec3& position : m_DicHeroWayPoint)
        numbers.push_back(static_cast<int>(std::ranges::find(m_DicHeroWayPoint, position) - m_DicHeroWayPoint.begin()));
    return numbers;
}

// At height 9 the result is 8 / 9 = 0, at height 10 it is 9 / 9 = 1. The division rounds toward
// zero, so heights just below 0 are on page 0 too.
int StageManager::GetPageNumber(float y)
{
    return StageLayout::PageOf(y);
}

void StageManager::SetRenderOrder(Object& effect)
{
    for (Renderer* renderer : effect.GetAllInChildren<Renderer>(Search::All)) {
        renderer->SetSortingLayer("Player");
        renderer->SetSortingOrder(1);
    }
}
