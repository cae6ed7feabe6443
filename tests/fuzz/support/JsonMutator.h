#pragma once

// Changes a JSON text one value at a time, so that it stays JSON. Changed bytes alone seldom get past the parser to the
// code that acts on what was read.

#include "engine/core/Strings.h"
#include "engine/data/Json.h"

#include <random>
#include <span>

namespace fuzz {

class JsonMutator {
public:
    // Learns from the seeds which values go with which key.
    explicit JsonMutator(std::span<const std::string> seeds);

    // Nothing for a text that is no JSON.
    std::optional<std::string> Mutate(std::string_view text, unsigned seed);

private:
    void Learn(const std::string& key, const Json& value);
    Json Change(const std::string& key, const Json& value);
    Json ChangeArray(const std::string& key, Json::Array items);
    Json ChangeObject(Json::Members members);
    Json ChangeText(std::string text);
    Json Number(std::int64_t near);

    std::size_t Below(std::size_t limit) { return random() % limit; }
    const auto& AnyOf(const auto& choices) { return choices[Below(std::size(choices))]; }

    StringMap<Json::Array> valuesByKey;
    std::vector<std::string> keys;
    std::vector<std::int64_t> numbers;
    std::mt19937 random;
};

} // namespace fuzz
