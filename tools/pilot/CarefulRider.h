#pragma once

// Rides as a patient person does: stands at a stop, watches the monsters ahead until it knows their rhythm, and sets
// off into a gap that is wide enough for a slow and unsteady finger. It rolls through the stops that carry a warning,
// and with the chaser at its back it takes chances. It goes only by what is on the screen.

#include "tools/pilot/MonsterWatch.h"
#include "tools/pilot/Rider.h"

#include <random>

namespace pilot {

class CarefulRider final : public Rider {
public:
    // The seed is that of its finger's unsteadiness.
    explicit CarefulRider(Pilot& pilot, unsigned seed = 1) : Rider(pilot), random(seed) {}

private:
    // The way from one safe stop to the next.
    struct Stretch {
        // Where the cart will be in each frame.
        std::vector<Vec2> places;
        Rect surroundings;
        // The index of the last stop to roll through, or of the one to set off from.
        int lastHeld = 0;
    };

    bool Holds(const Cart& cart) override;
    void Look();
    bool DaresToGo(const Cart& cart, const Stretch& ahead);
    bool IsChaserNear(const Cart& cart) const;
    bool Meets(const MonsterWatch& monster, const Stretch& ahead) const;
    static Stretch StretchAhead(const Cart& cart);

    std::minstd_rand random;
    std::vector<MonsterWatch> monsters;
    Ref<Object> chaser;
    Rect view;
    bool isScrolling = false;
    // Set from a stop until the finger lifts again.
    std::optional<Stretch> stretch;
    int framesWaited = 0;
    // Set once it has made up its mind.
    std::optional<int> framesToPress;
};

} // namespace pilot
