/*
 * Runs either the registered benchmarks or, with --ratios, the figures that have limits. Without a
 * group it starts itself again for each one, and the exit codes of those processes become its own.
 * Exceptions end in a message and a failure code, which is how a failing group reaches the process
 * that started it.
 */
#include "tools/bench/Figures.h"
#include "tools/bench/Programs.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

void PrintHelp()
{
    fmt::print("trundle-bench --ratios [{}]\n"
               "    prints each figure that has a limit as \"name value limit\", and fails if one is above it\n\n",
               fmt::join(bench::Figures::Groups(), "|"));
    benchmark::PrintDefaultHelp();
}

// Each group has a process of its own, so that none finds memory or caches as another has left them.
bool PrintAllFigures()
{
    bool allWithin = true;
    // The program is run on the left of &&, so a group above its limit doesn't keep the later ones
    // from being measured.
    for (const std::string& group : bench::Figures::Groups())
        allWithin = bench::RunProgram("trundle-bench", {"--ratios", group}) && allWithin;
    return allWithin;
}

} // namespace

int main(int argc, char** argv)
try {
    // Takes the benchmark library's own flags out of argv, so the count below sees only what is
    // left.
    benchmark::Initialize(&argc, argv, PrintHelp);
    if ((argc == 2 || argc == 3) && argv[1] == std::string_view("--ratios"))
        return (argc == 2 ? PrintAllFigures() : bench::Figures::Print(argv[2])) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "trundle-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
