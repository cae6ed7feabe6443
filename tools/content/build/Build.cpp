/*
 * Sets up one run from its options and gives the steps what they share: the lookup of sources, a
 * list of errors and a way to spread work over threads. An exception from a piece of work is
 * recorded by Try, so the other items still run.
 */
#include "tools/content/build/Build.h"

#include "foundation/config/ClientSettings.h"

#include <atomic>
#include <thread>

namespace content {

namespace {

SealKey KeyOf(const ClientSettings& settings)
{
    return {ReadFile(settings.certificate), settings.salt};
}

} // namespace

// With test sources given, they take the place of the assets, and the ordinary assets become the
// base that Find falls back on.
Build::Build(const Options& options)
    : assets(options.testAssets.empty() ? options.assets : options.testAssets),
      base(options.testAssets.empty() ? Path() : options.assets), cache(options.cache),
      key(KeyOf(ClientSettings::Load(options.settings)))
{}

std::vector<Path> Build::Sources(const Path& folder, std::string_view suffix) const
{
    return ListFiles(assets / folder, suffix);
}

Path Build::Find(const Path& relative) const
{
    return (base.empty() || exists(assets / relative) ? assets : base) / relative;
}

void Build::Report(const std::exception& error)
{
    const std::scoped_lock lock(errorMutex);
    // The errors are a set, so a message reported twice is kept once.
    errors.insert(error.what());
}

void Build::Try(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        Report(error);
    }
}

void Build::ForEachIndex(std::size_t count, const std::function<void(std::size_t)>& work)
{
    // The threads draw their indexes from this one counter, so each index is handed out once and a
    // slow item holds up only its own thread.
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            Try([&] { work(index); });
    };
    // Declared last, so that the threads are joined before the counter and the lambda they refer
    // to are gone.
    std::vector<std::jthread> workers;
    // The calling thread works too: 8 items on 4 cores start 3 workers. If the number of cores is
    // unknown it reads as 0, and the caller does everything alone.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(takeTurns);
    takeTurns();
}

} // namespace content
