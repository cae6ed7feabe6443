#include "tools/bench/Figures.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

void PrintHelp()
{
    fmt::print("trundle-bench --ratios\n"
               "    prints each figure that has a limit as \"name value limit\", and fails if one is above it\n\n");
    benchmark::PrintDefaultHelp();
}

} // namespace

int main(int argc, char** argv)
try {
    benchmark::Initialize(&argc, argv, PrintHelp);
    if (argc == 2 && argv[1] == std::string_view("--ratios"))
        return bench::Figures::PrintAll() ? EXIT_SUCCESS : EXIT_FAILURE;
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "trundle-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
