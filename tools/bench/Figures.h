#pragma once

// The figures that `trundle-bench --ratios` prints: ratios and counts with a limit, which mean the same on any machine.
// A source file adds its own with `const bench::Figures name(function);`.

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string name;
    double value = 0;
    // The most that the value may be.
    double limit = 0;
};

class Figures {
public:
    using Measure = std::vector<Figure> (*)();

    explicit Figures(Measure measure);

    // Measures and prints each as "name value limit". Answers whether all are within their limits.
    static bool PrintAll();
};

// How many times as long `subject` takes as `yardstick`. They run in turns and the median of the rounds counts, so that
// what else the machine is doing falls on both alike.
double TimeRatio(const std::function<void()>& subject, const std::function<void()>& yardstick, int rounds);

} // namespace bench
