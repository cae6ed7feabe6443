/*
 * Runs one coroutine, Refill, for potions and one for tickets; a Kind supplies what differs
 * between them as function and member pointers. A run first settles what fell due around a scene
 * change, then counts down second by second, grants a unit and goes round again until the store is
 * full. The times live in CharManager, while a Countdown passes the seconds on to its listeners.
 * Routines are started and looked up by name, which keeps each kind to a single run.
 */
#include "town/currency/EnergyBattery.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/resources/DataFault.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"

#include <fmt/format.h>

#include <cmath>

// The designated initialisers below must follow the order of these fields. isFull and period are
// called afresh at each use, so a changed limit counts from the next check on.
struct EnergyBattery::Kind {
    std::string_view routineName;
    bool (*isFull)();
    int (*period)();
    std::string_view periodColumn;

    void (CharController::*grantOverdue)(int count) const;
    void (CharController::*grant)() const;
    void (CharController::*stop)() const;

    int CharManager::*nextChargeSeconds;
    bool CharManager::*isSceneChange;
    // What a run's start takes over when the server's answer speaks only of the other kind.
    int CharManager::*secondsLeft;
};

const EnergyBattery::Kind EnergyBattery::Potion{
    .routineName = "EnergyRoutine",
    .isFull = [] { return InventoryController().Energy().Count() >= CharController().Potion(); },
    .period = [] { return ConfigManager::Instance().Option()->potionRecoverySec; },
    .periodColumn = "potionRecoverySec",
    .grantOverdue = &CharController::IncreasePotion,
    .grant = &CharController::IncreaseEnergy,
    .stop = &CharController::SetEnergyChargeSeconds,
    .nextChargeSeconds = &CharManager::NextChargeEnergySeconds,
    .isSceneChange = &CharManager::IsSceneChangePotion,
    .secondsLeft = &CharManager::BatteryNextTime,
};

const EnergyBattery::Kind EnergyBattery::Ticket{
    .routineName = "TicketRoutine",
    .isFull = [] { return InventoryController().Ticket().Count() >= ConfigManager::Instance().Option()->maxTicket; },
    .period = [] { return ConfigManager::Instance().Option()->ticketRecoverySec; },
    .periodColumn = "ticketRecoverySec",
    .grantOverdue = &CharController::IncreaseTicket,
    .grant = &CharController::IncreaseTicketEnergy,
    .stop = &CharController::SetTicketChargeSeconds,
    .nextChargeSeconds = &CharManager::NextChargeTicketSeconds,
    .isSceneChange = &CharManager::IsSceneChangeTicket,
    .secondsLeft = &CharManager::TicketNextTime,
};

DEFINE_COMPONENT(EnergyBattery)

EnergyBattery& EnergyBattery::OfScene()
{
    if (auto* battery = World::FindComponent<EnergyBattery>())
        return *battery;
    const auto source = MVResource::Load("Prefab/ScenePrefab/Town/UIEnergyBattery");
    Object* object = source ? source->Instantiate() : nullptr;
    // Without the prefab a bare object carries the component, so the caller gets a battery either
    // way.
    return (object ? *object : Object::Create("EnergyBattery")).GetOrAdd<EnergyBattery>();
}

void EnergyBattery::SetEnergyRoutine()
{
    if (!IsRoutineRunning(Potion.routineName))
        StartRoutine(Potion.routineName, EnergyRoutine());
}

void EnergyBattery::SetTicketRoutine()
{
    if (!IsRoutineRunning(Ticket.routineName))
        StartRoutine(Ticket.routineName, TicketRoutine());
}

void EnergyBattery::PotionMax()
{
    RestartRoutine(Potion.routineName, EnergyRoutine());
}

void EnergyBattery::TicketMax()
{
    RestartRoutine(Ticket.routineName, TicketRoutine());
}

void EnergyBattery::OnStart()
{
    SetEnergyRoutine();
    SetTicketRoutine();
}

Routine EnergyBattery::Refill(const Kind* kind, Countdown* countdown)
{
    CharManager& merchant = CharManager::Instance();
    while (!kind->isFull()) {
        // Without a period of its own, a unit would fall due at once, over and over; the countdown stops instead.
        if (const int period = kind->period(); period <= 0) {
            DataFault::Report(MV::Table::SysCommonTableInfo::File,
                              fmt::format("{} is {}, and must be a number of seconds", kind->periodColumn, period));
            break;
        }
        // The first pass after a scene change must reckon with the time that went by; CatchUp
        // clears the flag, so later passes read the stored seconds.
        double nextTime = merchant.*kind->isSceneChange ? CatchUp(*kind) : merchant.*kind->nextChargeSeconds;
        if (kind->isFull())
            break;
        // Nothing is under way, so a whole period begins and is noted as the next charge.
        if (nextTime == 0)
            nextTime = merchant.*kind->nextChargeSeconds = kind->period();

        // The end is fixed once and the remainder measured against it, so waits that run long
        // don't add up: after a wait of 1.3 seconds, 10 becomes 8.7.
        const double due = Time::Real() + nextTime;
        while (nextTime > 0) {
            // Never 0, which a run's start would take for a unit that is due.
            merchant.*kind->secondsLeft = std::max(static_cast<int>(nextTime), 1);
            co_await RealSeconds(1);
            nextTime = due - Time::Real();
            countdown->Report(std::max(static_cast<int>(nextTime), 0));
        }
        (CharController().*kind->grant)();
    }
    (CharController().*kind->stop)();
    countdown->Report(0);
}

// Needs a positive period, which Refill has checked. With a period of 300, 100 seconds to the next
// charge and 750 seconds gone by, overdue is 650: 1 + 650 / 300 makes 3 units, due at 100, 400 and
// 700, and 300 - 50 leaves 250 seconds until 1000.
double EnergyBattery::CatchUp(const Kind& kind)
{
    CharManager& merchant = CharManager::Instance();
    merchant.*kind.isSceneChange = false;
    const double overdue = Time::Real() - merchant.SceneChangeStartTime - merchant.*kind.nextChargeSeconds;
    if (overdue <= 0)
        return -overdue;

    const int period = kind.period();
    // Units go in one at a time, so that the store is looked at before each and never overfilled
    // by a long absence.
    for (int owed = 1 + static_cast<int>(overdue / period); owed > 0 && !kind.isFull(); --owed)
        (CharController().*kind.grantOverdue)(1);
    return period - std::fmod(overdue, period);
}

void EnergyBattery::Countdown::Listen(const Action<int>& listener)
{
    // A bar that joins after the countdown has ended would otherwise hear nothing until the next
    // run.
    listeners.Add(listener);
    if (lastReport)
        listener(*lastReport);
}

void EnergyBattery::Countdown::Report(int seconds)
{
    lastReport = seconds;
    listeners(seconds);
}
