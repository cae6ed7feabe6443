// trundle-fuzz --target=NAME [--seeds=FOLDER] [libFuzzer's options] [corpus folder, or inputs to replay]
// With --seeds it first writes the target's seeds into that folder. Without a target it lists them. scripts/fuzz builds
// and runs it.

#include "engine/platform/Files.h"
#include "tests/fuzz/Target.h"
#include "tests/fuzz/support/JsonMutator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

struct Entry {
    std::string_view name;
    std::unique_ptr<fuzz::Target> (*make)();
    // Its inputs stay JSON. Broken JSON is the business of the target "json".
    bool readsJson = false;
};

constexpr Entry Targets[] = {
    {"seals", fuzz::Seals},
    {"tables", fuzz::Tables},
    {"stages", fuzz::Stages, true},
    {"manifest", fuzz::Manifest, true},
    {"options", fuzz::Options},
    {"pictures", fuzz::Pictures},
    {"json", fuzz::JsonTexts},
    {"texts", fuzz::TextTables},
    {"labels", fuzz::Labels},
    {"formats", fuzz::Formats},
    {"login", fuzz::LoginAnswer, true},
    {"answers", fuzz::CommandAnswers, true},
    {"sdk", fuzz::SdkAnswers, true},
    {"gateway", fuzz::GatewayRequests, true},
    {"hub", fuzz::HubRequests, true},
};

// libFuzzer's entry points carry no context.
std::unique_ptr<fuzz::Target> target;
std::optional<fuzz::JsonMutator> jsonMutator;

std::string_view ValueOf(std::string_view option, std::span<char*> arguments)
{
    for (const std::string_view argument : arguments)
        if (argument.starts_with(option))
            return argument.substr(option.size());
    return {};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values)
{
    const std::span arguments(*values, static_cast<std::size_t>(*count));
    const std::string_view name = ValueOf("--target=", arguments);
    const Entry* const entry = std::ranges::find(Targets, name, &Entry::name);
    if (entry == std::end(Targets)) {
        for (const Entry& each : Targets)
            fmt::print("{}\n", each.name);
        std::exit(name.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    target = entry->make();
    const std::vector<std::string> seeds = target->Seeds();
    if (entry->readsJson)
        jsonMutator.emplace(seeds);
    if (const Files::Path folder = ValueOf("--seeds=", arguments); !folder.empty()) {
        Files::MakeFolder(folder);
        for (std::size_t i = 0; i < seeds.size(); ++i)
            Files::Write(folder / fmt::format("seed-{}", i), seeds[i]);
    }
    // Before the statics that it has come to use are destroyed.
    std::atexit([] { target.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    target->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    const auto changed = jsonMutator ? jsonMutator->Mutate({reinterpret_cast<char*>(data), size}, seed) : std::nullopt;
    if (!changed || changed->size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*changed, data);
    return changed->size();
}
