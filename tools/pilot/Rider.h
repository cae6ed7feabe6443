#pragma once

// Plays one run through the pilot, with nothing but the move control. A subclass says frame by frame whether the finger
// is down. A rider is good for one run: `CarefulRider(pilot).Ride()`.

#include "tools/pilot/Pilot.h"

class Cart;

namespace pilot {

struct RideResult {
    bool won = false;
    double seconds = 0;
    int damage = 0;
};

class Rider {
public:
    explicit Rider(Pilot& pilot) : pilot(pilot) {}
    virtual ~Rider() = default;

    // Waits until the move control can be pressed, so a guide must be closed first, and rides until the cart is at the
    // end or dead. The result popup is still to come then.
    RideResult Ride(const std::function<void()>& afterFrame = {});

protected:
    // Asked once a frame.
    virtual bool Holds(const Cart& cart) = 0;

private:
    Pilot& pilot;
};

// Never lets go.
class HoldingRider final : public Rider {
public:
    using Rider::Rider;

private:
    bool Holds(const Cart& /*cart*/) override { return true; }
};

} // namespace pilot
