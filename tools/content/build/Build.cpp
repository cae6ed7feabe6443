#include "tools/content/build/Build.h"

#include <atomic>
#include <thread>

namespace content {

Build::Build(Path assets, Path base, Cache cache)
    : assets(std::move(assets)), base(std::move(base)), cache(std::move(cache))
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
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            Try([&] { work(index); });
    };
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(takeTurns);
    takeTurns();
}

} // namespace content
