#pragma once

// The figures that `trundle-bench --ratios` prints: ratios and counts with a limit. A source file adds a group of them
// with `const bench::Figures name("group", function);`.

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

    Figures(std::string group, Measure measure);

    static std::vector<std::string> Groups();
    // Measures the group and prints each figure as "name value limit". Answers whether all are within their limits.
    static bool Print(const std::string& group);
};

// Both in seconds. Work is this thread's processor time: it leaves out waiting for the server, and the threads in which
// a software driver does a graphics card's job.
double TimeOf(const std::function<void()>& task);
double WorkOf(const std::function<void()>& task);

double Median(std::vector<double> values);
double MedianOf(int rounds, const std::function<double()>& measure);

// How many times as long `subject` takes as `yardstick`. They run in turns and the median of the rounds counts, so that
// what else the machine is doing falls on both alike.
double TimeRatio(const std::function<void()>& subject, const std::function<void()>& yardstick, int rounds);

} // namespace bench
