// From a stage file to the objects of the scene.

#include "engine/data/JsonFields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/resources/DataFault.h"
#include "foundation/resources/MVResource.h"
#include "run/monsters/Monster.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/StageLayout.h"
#include "run/stage/StageManager.h"
#include "run/stage/StageProblem.h"

#include <limits>

namespace {

// The z of the track's markers and dots, which replaces the z of the points they are made from.
constexpr float MarkerDepth = 0.5F;

// The templates of one package that a step has loaded. The step gives up a frame after each new one.
class TemplateCache {
public:
    explicit TemplateCache(std::string package) : package(std::move(package)) {}

    // Whether it had to be loaded.
    bool Load(const std::string& key)
    {
        // The entry exists before the load, so a template that could not be loaded stays as null:
        // it is tried once per cache, and later tiles with that key neither load nor wait.
        const auto [entry, isNew] = templates.try_emplace(key);
        if (isNew)
            entry->second = MVResource::Load(package, "Map/" + package + "/" + key);
        return isNew;
    }
    // Throws for a key that was not passed to Load first. The pointer is borrowed and is valid as
    // long as the cache.
    const Template* Get(const std::string& key) const { return templates.at(key).get(); }

private:
    std::string package;
    StringMap<std::shared_ptr<Template>> templates;
};

// Null without a template, which has been reported as a content fault.
Object* MakeAt(const Template* source, Object& parent, Vec3 position)
{
    Object* copy = source ? source->Instantiate(&parent) : nullptr;
    if (copy)
        copy->SetPosition(position);
    return copy;
}

void MakeTagged(const Template* source, Object& parent, const TileInfo& info)
{
    if (Object* copy = MakeAt(source, parent, info.Position())) {
        copy->SetName(info.name);
        // For a track point the tag matters later: CreateWayPointSpriteObject reads it back to
        // tell a stop from a plain point.
        copy->SetTag(info.tag);
    }
}

// The routine outlives the call that makes it, so it owns its copy of the points. The tag and the
// path remain bare pointers and must be constants that last.
Routine LoadPoints(const char* rootTag, const char* path, std::vector<WayPointInfo> points)
{
    const Ref<Object> root = World::FindWithTag(rootTag);
    if (!root)
        co_return;
    root->DestroyChildren();
    const std::shared_ptr<Template> point = MVResource::Load("objects", std::string_view(path));
    co_await NextFrame();
    for (const WayPointInfo& info : points)
        MakeTagged(point.get(), *root, info);
}

void Configure(MonsterMove& monster, const MonsterInfo& info)
{
    monster.m_aMoveElementArray = info.moveelementarray;
    monster.m_fDelayTime = info.delayTime;
    monster.m_RandomDelayTimeOn = info.randomdelaytimeon;
    monster.m_fDelayTimeMin = info.delaytimemin;
    monster.m_fDelayTimeMax = info.delaytimemax;
    monster.m_fHideTime = info.hideTime;
    monster.m_RespawnOn = info.respawnon;
    monster.m_fRespownTime = info.respawntime;
    monster.SetAttackPoint(info.attackPoint);
    monster.SetDrawLine(info.drawLine);
    monster.SetDRawStopPoint(info.drawStopPoint);
}

// A dot on every whole unit between the two points. A slanted leg counts as an upright one.
void MakeDots(const Template* dot, Object& holder, Vec2 from, Vec2 to)
{
    const Vec2 leg = to - from;
    // The tolerance is the smallest float there is, so in effect only a height difference of 0
    // makes a leg level.
    const bool isLevel = std::abs(leg.y) <= std::numeric_limits<float>::denorm_min();
    const Vec2 along = isLevel ? Vec2(leg.x, 0) : Vec2(0, leg.y);
    const long count = std::lrint(glm::length(along));
    // Both ends are left out, as the track's points get markers of their own. From (0, 0) to (3,
    // 0) the count is 3 and the dots are at x 1 and 2; from (0, 0) to (2, 3) they are at (0, 1)
    // and (0, 2), straight above the start.
    for (long k = 1; k < count; ++k)
        MakeAt(dot, holder, Vec3(from + glm::sign(along) * static_cast<float>(k), MarkerDepth));
}

} // namespace

std::optional<StageInfoData> StageManager::ReadStage(std::string_view name)
{
    const std::optional<std::string> text = MVResource::LoadStage(name);
    if (!text)
        return std::nullopt;
    try {
        // Text that does not parse or does not fit the records throws a JsonError and is reported
        // below. A stage that reads well is still returned only if FindStageProblem finds nothing,
        // so the loading steps can count on a track of two points and on paths with legs.
        auto stage = FromJson<StageInfoData>(Json::Parse(*text));
        const std::optional<StageProblem> problem = FindStageProblem(stage);
        if (!problem)
            return stage;
        DataFault::Report(name, problem->text);
    } catch (const JsonError& error) {
        DataFault::Report(name, error.what());
    }
    return std::nullopt;
}

Routine StageManager::LoadStageObjects(StageInfoData stage)
{
    co_await LoadTileInfo(stage);
    co_await LoadMonsterInfo(stage.Monsters);
    // Must precede the next step, which takes the track from the scene's objects and not from the
    // stage's records.
    co_await LoadWayPointInfo(stage.WayPoints);
    co_await CreateWayPointSpriteObject(stage.DungeonAsset);
    co_await LoadHeroWayPointInfo(stage.HeroWayPoints);
    co_await EndOfFrame();
    // Comes last, when the steps above no longer need their templates.
    Scenes::Instance().UnloadUnusedAssets();
}

Routine StageManager::LoadTileInfo(StageInfoData stage)
{
    const Ref<Object> root = World::Find("Stage");
    if (!root)
        co_return;
    // One cache serves all three layers, so a template that occurs in several of them is loaded
    // once. A tile named "wall 2" has the key "wall" and shares its template with "wall 3".
    TemplateCache cache(stage.DungeonAsset);
    // The pointers lead into this routine's own copy of the stage, which is why they survive the
    // waits below.
    const std::array layers{std::pair{"backtile", &stage.BackTiles}, std::pair{"walltile", &stage.WallTiles},
                            std::pair{"effecttile", &stage.EffectTiles}};
    for (const auto& layer : layers) {
        const Ref<Object> container = root->Find(layer.first);
        if (!container)
            continue;
        container->DestroyChildren();
        for (const TileInfo& tile : *layer.second) {
            if (cache.Load(tile.Key()))
                co_await NextFrame();
            MakeTagged(cache.Get(tile.Key()), *container, tile);
        }
    }
}

Routine StageManager::LoadMonsterInfo(std::vector<MonsterInfo> infos)
{
    // Cleared before the root is looked for, so that a scene without one does not keep the
    // monsters of an earlier stage in the list.
    monsters.clear();
    const Ref<Object> root = World::Find(StageLayout::MonsterRoot);
    if (!root)
        co_return;
    root->DestroyChildren();
    TemplateCache cache("AniMonster");
    for (const MonsterInfo& info : infos) {
        if (cache.Load(info.Key()))
            co_await NextFrame();
        Object* copy = MakeAt(cache.Get(info.Key()), *root, info.Position());
        // A monster without a template is left out, so the list can be shorter than the file's and
        // its indexes need not match.
        if (!copy)
            continue;
        copy->SetName(info.name);
        // Only a MonsterMove enters the list, so MosterTombSet and MosterMoveStart do not reach a
        // plain Monster, which takes just its path and attack point from the record.
        if (auto* monster = copy->Get<MonsterMove>()) {
            Configure(*monster, info);
            monsters.emplace_back(monster);
        } else if (auto* simple = copy->Get<Monster>()) {
            simple->m_aMoveElementArray = info.moveelementarray;
            simple->SetAttackPoint(info.attackPoint);
        }
    }
}

Routine StageManager::LoadWayPointInfo(std::vector<WayPointInfo> waypoints)
{
    // No routine of its own: it hands on the one from LoadPoints, which takes over the points.
    return LoadPoints(StageLayout::WayPointRootTag, "Map/Objects/Point", std::move(waypoints));
}

Routine StageManager::LoadHeroWayPointInfo(std::optional<std::vector<HeroWayPointInfo>> waypoints)
{
    // An empty list is not the same as null: it still runs LoadPoints, which removes the scene's
    // points and adds none.
    if (waypoints)
        co_await LoadPoints(StageLayout::HeroWayPointRootTag, "Map/Objects/HeroPoint", *waypoints);
}

Routine StageManager::CreateWayPointSpriteObject(std::string dungeonAsset)
{
    const std::string stopMarker = "objUi01";
    const std::string pathDot = "objUi02";

    const Ref<Object> holder = StageLayout::FindOrMakeHolder("ObjectTiles");
    holder->DestroyChildren();
    const std::vector<Ref<Object>> track = StageLayout::TrackPoints();
    TemplateCache cache(dungeonAsset);
    // Both templates are requested before the loop, since Get throws for a key that was never
    // loaded.
    cache.Load(stopMarker);
    co_await NextFrame();
    cache.Load(pathDot);
    co_await NextFrame();

    for (const Ref<Object>& point : track) {
        const Template* marker = cache.Get(point->Tag() == StageLayout::StopPointTag ? stopMarker : pathDot);
        // The first marker that cannot be made ends the step, before any dots are laid between the
        // points.
        if (!MakeAt(marker, *holder, Vec3(Vec2(point->LocalPosition()), MarkerDepth)))
            co_return;
    }
    // Each leg joins a point to the one before it, so the loop starts at the second point and a
    // shorter track gets no dots.
    for (std::size_t i = 1; i < track.size(); ++i)
        MakeDots(cache.Get(pathDot), *holder, track[i - 1]->LocalPosition(), track[i]->LocalPosition());
}
