#pragma once

// Counts down to the next potion and the next tomb ticket in real time, and grants them on the device while the server
// does the same on its side. When the town opens it first grants what fell due since the login or the start of the last
// run. A scene has one, however many currency bars show it.

#include "engine/scene/Component.h"

#include <optional>

class EnergyBattery : public Component {
    COMPONENT(EnergyBattery, Component)

public:
    // Made at the first call.
    static EnergyBattery& OfScene();

    // Each adds a listener for the whole seconds left, and tells it the last report, if there has been one.
    void SetAction(const Action<int>& onAction) { potions.Listen(onAction); }
    void SetTicketAction(const Action<int>& onTicketAction) { tickets.Listen(onTicketAction); }

    // Start the countdown, unless it is running.
    void SetEnergyRoutine();
    void SetTicketRoutine();
    // Start it anew, which ends it when the store is full.
    void PotionMax();
    void TicketMax();

    void OnStart() override;

private:
    // Where potions and tickets differ.
    struct Kind;
    static const Kind Potion;
    static const Kind Ticket;

    struct Countdown {
        void Listen(const Action<int>& listener);
        void Report(int seconds);

        Listeners<int> listeners;
        std::optional<int> lastReport;
    };

    Routine EnergyRoutine() { return Refill(&Potion, &potions); }
    Routine TicketRoutine() { return Refill(&Ticket, &tickets); }
    static Routine Refill(const Kind* kind, Countdown* countdown);
    // Grants what is overdue, and answers the seconds to the next unit.
    static double CatchUp(const Kind& kind);

    Countdown potions;
    Countdown tickets;
};
