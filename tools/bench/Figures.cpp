#include "tools/bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace bench {

namespace {

std::vector<Figures::Measure>& Registry()
{
    static std::vector<Figures::Measure> measures;
    return measures;
}

std::chrono::duration<double> TimeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

} // namespace

Figures::Figures(Measure measure)
{
    Registry().push_back(measure);
}

bool Figures::PrintAll()
{
    bool allWithin = true;
    for (const Measure measure : Registry()) {
        for (const Figure& figure : measure()) {
            fmt::print("{} {:.4g} {:g}\n", figure.name, figure.value, figure.limit);
            allWithin = allWithin && figure.value <= figure.limit;
        }
    }
    return allWithin;
}

double TimeRatio(const std::function<void()>& subject, const std::function<void()>& yardstick, int rounds)
{
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const auto subjectTime = TimeOf(subject);
        ratios.push_back(subjectTime / TimeOf(yardstick));
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

} // namespace bench
