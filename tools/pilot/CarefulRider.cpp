/*
 * Decides call by call whether the finger is down. Holds refreshes what is seen through Look. At a
 * stop it plans the stretch ahead, waits until DaresToGo agrees, counts down a reaction time and
 * then presses until the cart's index has reached the last stop to roll through. Stretch and
 * countdown are cleared together when the finger lifts, which readies the rider for the next stop.
 */
#include "tools/pilot/CarefulRider.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "run/cart/Cart.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/StageManager.h"

#include <algorithm>

namespace pilot {

namespace {

// In frames of the pilot, 45 to a second. The finger comes down 0.2 to 0.4 s after the decision, and a gap must allow
// for a little more than that.
constexpr int Reaction = 13;
constexpr int Unsteadiness = 4;
constexpr int Allowance = 6;
constexpr int FramesToAThought = 3;
// How long it studies a monster whose rhythm it cannot make out, and waits for a gap at all.
constexpr int LongestStudy = 450;
constexpr int LongestWait = 1125;

// How close the middles of the cart and a monster may come.
constexpr Vec2 Clearance{0.64F, 0.56F};
// Monsters that have kept farther than this from a stretch are no concern.
constexpr float Notice = 2;
constexpr float ChaserTooNear = 2.2F;

bool HasWarning(const Object& stop)
{
    const Object* drawn = World::Find("MonsterWay");
    return drawn && std::ranges::any_of(drawn->Children(), [&](const auto& mark) {
               return mark->Name().starts_with("StopMark") && glm::distance(mark->Position(), stop.Position()) < 0.5F;
           });
}

} // namespace

bool CarefulRider::Holds(const Cart& cart)
{
    // Comes before any return, so that the monsters are watched while riding too and not only at
    // stops.
    Look();
    if (!stretch) {
        if (!cart.m_ArrivedWayPoint)
            return false;
        stretch = StretchAhead(cart);
        framesWaited = 0;
    }
    if (!framesToPress) {
        // Asks on every third call only. The delay is 13 - 4 plus a random 0 to 8, so 9 to 17
        // frames.
        if (++framesWaited % FramesToAThought == 0 && DaresToGo(cart, *stretch))
            framesToPress = Reaction - Unsteadiness + static_cast<int>(random() % (2 * Unsteadiness + 1));
        return false;
    }
    if (--*framesToPress > 0)
        return false;
    // While the cart still counts as arrived, the press has 13 calls to set it off, as the
    // countdown goes from 0 to -12; at -13 the finger lifts and the planning starts over. Once
    // under way, the press lasts until the index reaches lastHeld, which is at once when there is
    // no warned stop to roll through.
    if (cart.m_ArrivedWayPoint ? *framesToPress > -Reaction : cart.m_WayIndex < stretch->lastHeld)
        return true;
    stretch.reset();
    framesToPress.reset();
    return false;
}

void CarefulRider::Look()
{
    if (monsters.empty()) {
        for (const Ref<MonsterMove>& monster : StageManager::monsterObjList())
            monsters.emplace_back(monster->GetObject());
        chaser = World::FindWithTag(Cart::BossMonsterTag);
    }
    const Rect earlier = std::exchange(view, Camera::Main()->View());
    isScrolling = view != earlier;
    for (MonsterWatch& monster : monsters)
        monster.Look(view);
}

bool CarefulRider::DaresToGo(const Cart& cart, const Stretch& ahead)
{
    if (framesWaited > LongestWait || IsChaserNear(cart))
        return true;
    // With a chaser about there is no time to study: scrolling and unknown rhythms no longer hold
    // the rider back, only an expected meeting does. The same goes after 450 frames, until more
    // than 1125 end the wait altogether.
    const bool hasTimeToStudy = !chaser && framesWaited < LongestStudy;
    if (isScrolling && hasTimeToStudy)
        return false;
    for (MonsterWatch& monster : monsters)
        if (monster.Haunts(ahead.surroundings) && ((!monster.FindRhythm() && hasTimeToStudy) || Meets(monster, ahead)))
            return false;
    return true;
}

bool CarefulRider::IsChaserNear(const Cart& cart) const
{
    return chaser && chaser->GetInChildren<SpriteRenderer>()->IsEnabled() && view.Contains(chaser->Position()) &&
           glm::distance(chaser->Position(), cart.GetObject().Position()) < ChaserTooNear;
}

bool CarefulRider::Meets(const MonsterWatch& monster, const Stretch& ahead) const
{
    const int length = static_cast<int>(ahead.places.size());
    for (int frame = Reaction - Allowance; frame < Reaction + Allowance + length; ++frame) {
        const std::optional<Vec2> place = monster.Expected(frame);
        if (!place)
            continue;
        // Tries an early, a middle and a late start. The clamp keeps the cart at its first place
        // before the start and at its last after the end: at frame 10 with a start of 13, -3
        // becomes 0.
        for (const int start : {Reaction - Allowance, Reaction, Reaction + Allowance}) {
            const Vec2& cart = ahead.places[static_cast<std::size_t>(std::clamp(frame - start, 0, length - 1))];
            if (std::abs(cart.x - place->x) < Clearance.x && std::abs(cart.y - place->y) < Clearance.y)
                return true;
        }
    }
    return false;
}

CarefulRider::Stretch CarefulRider::StretchAhead(const Cart& cart)
{
    const std::vector<Ref<Object>>& track = cart.GetWayPointList();
    const float step = cart.m_nOriginSpeed * Time::Delta();
    Vec2 place = cart.GetObject().Position();
    Stretch ahead{.places = {place}, .surroundings = {place, place}, .lastHeld = cart.m_WayIndex};
    for (int index = cart.m_WayIndex + 1; index < std::ssize(track); ++index) {
        const Object& point = *track[static_cast<std::size_t>(index)];
        for (const Vec2 target = point.Position(); place != target; ahead.places.push_back(place)) {
            // The loop compares positions exactly, so the last step must land on the target
            // itself; plain steps could overshoot it again and again.
            const bool arrives = glm::distance(place, target) < step + StageLayout::ArrivalDistance;
            place = arrives ? target : place + glm::normalize(target - place) * step;
        }
        // The parts between points are straight, so the points alone span the rectangle.
        ahead.surroundings = ahead.surroundings.Union({place, place});
        if (point.Tag() == Cart::WayPointTag)
            continue;
        if (!HasWarning(point))
            break;
        ahead.lastHeld = index;
    }
    ahead.surroundings = {ahead.surroundings.min - Notice, ahead.surroundings.max + Notice};
    return ahead;
}

} // namespace pilot
