/*
 * Keeps a program-wide map from group names to measuring functions, and runs one of them when its
 * group is printed. Constructing a Figures only stores the function, so nothing is measured before
 * Print. The timing functions are what such a function builds its values from, with medians to
 * keep a single slow round from counting.
 */
#include "tools/bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <map>

namespace bench {

namespace {

std::map<std::string, Figures::Measure>& Registry()
{
    // Made at the first call, so it exists for constructors that run before main, whichever source
    // file comes first.
    static std::map<std::string, Figures::Measure> measures;
    return measures;
}

double SecondsOn(clockid_t clock, const std::function<void()>& task)
{
    timespec start{}, end{};
    clock_gettime(clock, &start);
    task();
    clock_gettime(clock, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
}

} // namespace

Figures::Figures(std::string group, Measure measure)
{
    // A name that is already taken keeps its first function.
    Registry().emplace(std::move(group), measure);
}

std::vector<std::string> Figures::Groups()
{
    std::vector<std::string> groups;
    for (const auto& [group, measure] : Registry())
        groups.push_back(group);
    return groups;
}

bool Figures::Print(const std::string& group)
{
    const auto found = Registry().find(group);
    if (found == Registry().end())
        throw std::runtime_error("there is no group \"" + group + "\"");
    bool allWithin = true;
    for (const Figure& figure : found->second()) {
        // Only the print is rounded: 1.10004 against 1.1 shows as "1.1 1.1" and still fails.
        fmt::print("{} {:.4g} {:g}\n", figure.name, figure.value, figure.limit);
        allWithin = allWithin && figure.value <= figure.limit;
    }
    return allWithin;
}

double TimeOf(const std::function<void()>& task)
{
    return SecondsOn(CLOCK_MONOTONIC, task);
}

double WorkOf(const std::function<void()>& task)
{
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID, task);
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Of an even count this is the upper middle one, of {1, 2, 3, 4} the 3. An empty list throws.
    return values.at(values.size() / 2);
}

double MedianOf(int rounds, const std::function<double()>& measure)
{
    std::vector<double> values(static_cast<std::size_t>(rounds));
    std::ranges::generate(values, measure);
    return Median(std::move(values));
}

double TimeRatio(const std::function<void()>& subject, const std::function<void()>& yardstick, int rounds)
{
    return MedianOf(rounds, [&] {
        // A statement of its own, since a division may evaluate either side first.
        const double subjectTime = TimeOf(subject);
        return subjectTime / TimeOf(yardstick);
    });
}

} // namespace bench
