/*
 * Builds a monster from its entry: its movement as a list of legs, each with an end point and a
 * speed, and its timers. ReadMovement reads the points, completes a patrol to a round, turns waits
 * into slow legs, moves a round on by its `ahead`, and stores the legs relative to the start. The
 * waits must become legs before the round is moved on, because they take part of its time. Entries
 * that break a rule fail at the node concerned.
 */
#include "tools/content/stages/Monsters.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace content {

namespace {

// Both the upper limit for the numbers of an entry and the mark of a leg that takes no time.
constexpr float JumpSpeed = MoveElement::JumpSpeed;
// A stage file knows no pauses: a monster waits by creeping this far towards its next point.
constexpr float Creep = 1.F / 64;

// The stretch that ends at a point of the world.
struct Leg {
    glm::vec2 to;
    float speed = 0;
    float wait = 0;
};
using Legs = std::vector<Leg>;

float Amount(const Yaml& node)
{
    // Written as a negation so that a value that is not a number fails too.
    if (!(node.Number() >= 0 && node.Number() <= JumpSpeed))
        node.Fail(fmt::format("expected a number from 0 to {}, not {}", JumpSpeed, node.scalar));
    return static_cast<float>(node.Number());
}

float AmountOr(const Yaml& map, std::string_view key, float fallback)
{
    return map.Find(key) ? Amount(map.At(key)) : fallback;
}

float Speed(const Yaml& node)
{
    if (node.Text() == "jump")
        return JumpSpeed;
    // Duration divides by the speed.
    if (Amount(node) == 0)
        node.Fail("a speed must be above 0");
    return Amount(node);
}

glm::vec2 Place(const Yaml& node, const StageMap& map)
{
    if (node.Items().size() != 2)
        node.Fail("a place is [column, row]");
    // Fractions are allowed, so a place may lie between two cells.
    const glm::vec2 cell(node.nodes[0].Number(), node.nodes[1].Number());
    // One cell beyond the edge is out of sight, for a monster to come from.
    if (!(cell.x >= -1 && cell.x <= StageMap::Width && cell.y >= -1 && cell.y <= static_cast<float>(map.Height())))
        node.Fail(fmt::format("[{}, {}] is outside the map", cell.x, cell.y));
    return Middle(cell);
}

// The speed belongs to the leg that ends at the point, the wait to the stay there. A point without
// its own takes those passed in.
Legs ReadPoints(const Yaml& points, float speed, float wait, const StageMap& map)
{
    Legs legs;
    for (const Yaml& point : points.Items()) {
        if (point.kind == Yaml::Kind::Map) {
            point.AllowOnly({"at", "speed", "wait"});
            legs.push_back({Place(point.At("at"), map), point.Find("speed") ? Speed(point.At("speed")) : speed,
                            AmountOr(point, "wait", wait)});
        } else {
            legs.push_back({Place(point, map), speed, wait});
        }
        // A leg of no length would have no direction for WithWaits to creep in.
        if (legs.size() > 1 && legs.back().to == legs[legs.size() - 2].to)
            point.Fail("the same point twice in a row");
    }
    if (legs.size() < 2)
        points.Fail(fmt::format("'{}' needs at least two points", points.key));
    return legs;
}

// Adds a creeping leg after each point with a wait. For 2 seconds it covers 1/64 at a speed of
// 1/128.
Legs WithWaits(const Legs& legs)
{
    Legs result;
    for (std::size_t index = 0; index < legs.size(); ++index) {
        const Leg& leg = result.emplace_back(legs[index]);
        // The last point looks on to the first, as in a round. If the two are the same place,
        // there is no direction to normalize, and the wait is dropped.
        const glm::vec2 onward = legs[(index + 1) % legs.size()].to - leg.to;
        if (leg.wait > 0 && onward != glm::vec2(0))
            result.push_back({leg.to + glm::normalize(onward) * Creep, Creep / leg.wait});
    }
    return result;
}

float Duration(glm::vec2 from, const Leg& leg)
{
    return leg.speed >= JumpSpeed ? 0 : glm::distance(from, leg.to) / leg.speed;
}

// Turns a round so that its first leg is the one under way `seconds` after leaving its first point, and gives the
// place reached by then.
glm::vec2 StartRound(Legs& legs, float seconds)
{
    // Ends only if some leg takes time, which the caller has to make sure of. Take a loop from (0,
    // 0) to (4, 0) and back at speed 2, with 5 seconds ahead: the two legs use up 4 seconds, the
    // third turn has 1 of 2 seconds left, and the monster starts at (2, 0). Jumps take no time, so
    // it never starts before one.
    while (true) {
        const glm::vec2 from = legs.front().to;
        std::ranges::rotate(legs, legs.begin() + 1);
        const float duration = Duration(from, legs.front());
        if (seconds < duration)
            return from + (legs.front().to - from) * (seconds / duration);
        seconds -= duration;
    }
}

const Yaml& Inherited(std::string_view key, const Yaml& entry, const Yaml& stage)
{
    // The entry's own value comes first. If neither has one, the entry is asked for it and not the
    // stage.
    return !entry.Find(key) && stage.Find(key) ? stage.At(key) : entry.At(key);
}

const Yaml& Movement(const Yaml& entry)
{
    const auto isMovement = [](const Yaml& node) {
        return node.key == "at" || node.key == "path" || node.key == "patrol" || node.key == "loop";
    };
    if (std::ranges::count_if(entry.Entries(), isMovement) != 1)
        entry.Fail("a monster needs exactly one of 'at', 'path', 'patrol' and 'loop'");
    // The count above guarantees that there is one to find.
    return *std::ranges::find_if(entry.Entries(), isMovement);
}

void ReadMovement(const Yaml& entry, const Yaml& stage, const StageMap& map, MonsterInfo& monster)
{
    const Yaml& movement = Movement(entry);
    const bool goesRound = movement.key == "patrol" || movement.key == "loop";
    if (!goesRound && entry.Find("ahead"))
        entry.Fail("'ahead' is for a patrol or a loop");

    Legs legs;
    if (movement.key == "at")
        legs = {{Place(movement, map), 1}};
    else
        legs = ReadPoints(movement, Speed(Inherited("speed", entry, stage)), AmountOr(entry, "wait", 0), map);
    // Adds the way back without the two ends: A, B, C, D becomes A, B, C, D, C, B, and the round
    // itself leads on to A. Speed and wait of a point hold in both directions. Two points need
    // nothing added.
    if (movement.key == "patrol")
        for (std::size_t index = legs.size() - 2; index > 0; --index)
            legs.push_back(Leg(legs[index]));
    // Nothing follows the last point here, and WithWaits would make the monster creep towards the
    // first.
    if (!goesRound)
        legs.back().wait = 0;
    legs = WithWaits(legs);

    glm::vec2 start = legs.front().to;
    if (goesRound) {
        // StartRound would never end on such a round. A wait helps because it has become a leg
        // that takes time.
        if (std::ranges::all_of(legs, [](const Leg& leg) { return leg.speed >= JumpSpeed; }))
            movement.Fail("a round of nothing but jumps needs a 'wait'");
        start = StartRound(legs, AmountOr(entry, "ahead", 0));
    } else if (movement.key == "path") {
        // A monster that hides during its last leg never comes back, so the last leg is one of no length.
        legs.push_back(Leg(legs.back()));
    }

    monster.x = start.x;
    monster.y = start.y;
    // Each offset is from the start, not from the leg before.
    for (const Leg& leg : legs)
        monster.moveelementarray.push_back(
            {leg.to.x - start.x, leg.to.y - start.y, leg.speed, std::string(MoveElement::NoRepeat)});
    // The last leg of a round ends where the first one begins, so the round closes without a gap
    // even if the monster starts partway along.
    if (goesRound)
        monster.moveelementarray.back().repeat = '0';
    monster.drawLine = entry.Find("line") ? entry.At("line").Bool() : movement.key != "at";
    monster.drawStopPoint = !entry.Find("marks") || entry.At("marks").Bool();
}

void ReadTimers(const Yaml& entry, MonsterInfo& monster)
{
    if (const Yaml* delay = entry.Find("delay"); delay && delay->kind == Yaml::Kind::List) {
        // For [2, 5] the limits are 2 and 4. The second between them keeps the upper limit from
        // falling below the lower one once it is taken off.
        if (delay->nodes.size() != 2 || Amount(delay->nodes[1]) < Amount(delay->nodes[0]) + 1)
            delay->Fail("a random delay is [least, most], at least a second apart");
        monster.randomdelaytimeon = true;
        monster.delaytimemin = Amount(delay->nodes[0]);
        monster.delaytimemax = Amount(delay->nodes[1]) - 1; // the game adds a second
    } else {
        monster.delayTime = AmountOr(entry, "delay", 0);
    }

    monster.hideTime = AmountOr(entry, "stay", 0);
    // Giving the key is enough, even with a value of 0.
    monster.respawnon = entry.Find("away") != nullptr;
    monster.respawntime = AmountOr(entry, "away", 0);
    if (monster.respawnon && monster.hideTime == 0)
        entry.Fail("'away' needs a 'stay' above 0");
}

} // namespace

MonsterInfo ReadMonster(const Yaml& entry, const Yaml& stage, const StageMap& map)
{
    entry.AllowOnly({"kind", "at", "path", "patrol", "loop", "speed", "wait", "ahead", "damage", "delay", "stay",
                     "away", "line", "marks"});
    MonsterInfo monster;
    monster.name = entry.At("kind").Text();
    // Fractions are cut off: 2.9 becomes 2.
    monster.attackPoint = static_cast<int>(Amount(Inherited("damage", entry, stage)));
    ReadMovement(entry, stage, map, monster);
    ReadTimers(entry, monster);
    return monster;
}

} // namespace content
