#pragma once

// Where the time comes from. The game has the system's clock; the pilot and the tests step their own, and share it with
// the in-process server, so a clock may be read from any thread.

#include <atomic>

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since some fixed moment; never goes back.
    virtual double Steady() const = 0;
    // Seconds since 1970, UTC.
    virtual double Unix() const = 0;
};

class SystemClock final : public Clock {
public:
    double Steady() const override;
    double Unix() const override;
};

class SteppedClock final : public Clock {
public:
    // A Tuesday morning, well clear of the day's and the week's end.
    static constexpr double DefaultStart = 1'767'690'000;

    explicit SteppedClock(double unixStart = DefaultStart) : unixStart(unixStart) {}

    void Advance(double seconds) { elapsed += seconds; }
    double Steady() const override { return elapsed; }
    double Unix() const override { return unixStart + elapsed; }

private:
    double unixStart;
    std::atomic<double> elapsed = 0;
};
