/*
 * Turns one JSON text into a changed one by walking from the root towards a single spot. The
 * constructor files the seeds' values under their keys. Mutate then reseeds the generator, parses
 * the text and calls Change, which either puts a learnt or odd value in place or goes down into
 * one child through ChangeArray or ChangeObject. Learn and Change must build the same key for the
 * same place, or the learnt values are not found there.
 */
#include "tests/fuzz/support/JsonMutator.h"

#include <algorithm>
#include <climits>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

constexpr std::int64_t Edges[] = {
    0, 1, 2, 3, -1, -2, 99, 100'000, INT_MAX / 2, INT_MAX - 1, INT_MAX, INT_MIN, INT_MAX + 1LL, INT64_MAX, INT64_MIN};
constexpr double Reals[] = {0.5, -0.5, 1e-30, 1e9, 3e38, -3e38, 1e300};

template <class T>
void AddOnce(std::vector<T>& known, const T& value)
{
    if (std::ranges::find(known, value) == known.end())
        known.push_back(value);
}

std::size_t CountValues(const Json& value)
{
    // The value itself counts, so even an empty list weighs 1 and can be chosen: {"a":1,"b":[2,3]}
    // gives 1 + 1 + 3 = 5.
    std::size_t count = 1;
    if (value.IsArray())
        for (const Json& item : value.AsArray())
            count += CountValues(item);
    else if (value.IsObject())
        for (const auto& [key, member] : value.AsObject())
            count += CountValues(member);
    return count;
}

} // namespace

// The braces make one element, a zero. Number may pick from this list when no seed holds an
// integer, and Below would divide by zero on an empty one.
JsonMutator::JsonMutator(std::span<const std::string> seeds) : numbers{0}
{
    for (const std::string& seed : seeds)
        Learn("", Json::Parse(seed));
}

void JsonMutator::Learn(const std::string& key, const Json& value)
{
    constexpr std::size_t MostValues = 64;
    // The first value of a key is always stored, so no key has an empty list for AnyOf. A full
    // list takes no more, but the values inside are still learnt below.
    if (Json::Array& known = valuesByKey[key]; known.size() < MostValues)
        AddOnce(known, value);
    AddOnce(keys, key);

    // For {"a":[1,2]} the list goes under "a", and 1 and 2 go under "a[]".
    if (value.IsInteger())
        AddOnce(numbers, value.AsInteger());
    else if (value.IsArray())
        for (const Json& item : value.AsArray())
            Learn(key + "[]", item);
    else if (value.IsObject())
        for (const auto& [name, member] : value.AsObject())
            Learn(name, member);
}

std::optional<std::string> JsonMutator::Mutate(std::string_view text, unsigned seed)
{
    random.seed(seed);
    const std::optional<Json> json = Json::TryParse(text);
    return json ? std::optional(Change("", *json).Dump()) : std::nullopt;
}

Json JsonMutator::Change(const std::string& key, const Json& value)
{
    const bool isLeaf = !value.IsArray() && !value.IsObject();
    // A leaf is swapped 1 time in 4 but a container 1 in 40, since a swap high up ends the walk
    // before it reaches the values inside.
    if (const auto known = valuesByKey.find(key); known != valuesByKey.end() && Below(isLeaf ? 4 : 40) == 0)
        return AnyOf(known->second);
    if (Below(isLeaf ? 20 : 80) == 0)
        return AnyOf(Json::Array{nullptr, true, 0, "", Json::Array(), Json::Object()});

    if (value.IsArray())
        return ChangeArray(key + "[]", value.AsArray());
    if (value.IsObject())
        return ChangeObject(value.AsObject());
    if (value.IsString())
        return ChangeText(value.AsString());
    if (value.IsBool())
        return !value.AsBool();
    return Number(value.IsInteger() ? value.AsInteger() : 0);
}

Json JsonMutator::ChangeArray(const std::string& key, Json::Array items)
{
    const auto anyPlace = [&](std::size_t count) { return items.begin() + static_cast<std::ptrdiff_t>(Below(count)); };
    // An empty list can only gain an item, as the other changes need one to work on. Otherwise 7
    // draws in 10 go down into an item.
    const std::size_t how = items.empty() ? 0 : Below(10);
    if (how == 0) {
        const auto known = valuesByKey.find(key);
        items.insert(anyPlace(items.size() + 1), known == valuesByKey.end() ? Json::Object() : AnyOf(known->second));
    } else if (how == 1) {
        items.insert(anyPlace(items.size() + 1), Json(AnyOf(items)));
    } else if (how == 2) {
        items.erase(anyPlace(items.size()));
    } else {
        Json& item = *anyPlace(items.size());
        item = Change(key, item);
    }
    return items;
}

Json JsonMutator::ChangeObject(Json::Members members)
{
    const std::size_t how = members.empty() ? 0 : Below(20);
    if (how == 0) {
        const std::string& key = AnyOf(keys);
        Json object(std::move(members));
        object.Set(key, AnyOf(valuesByKey.at(key)));
        return object;
    }
    // By their sizes, or an envelope's few members would get more changes than all that it carries.
    std::vector<std::size_t> sizes;
    for (const auto& [key, member] : members)
        sizes.push_back(CountValues(member));
    const auto member = members.begin() + std::discrete_distribution(sizes.begin(), sizes.end())(random);
    if (how == 1)
        members.erase(member);
    else
        member->second = Change(member->first, member->second);
    return members;
}

Json JsonMutator::ChangeText(std::string text)
{
    constexpr std::size_t RoomToGrow = 16;
    const std::size_t size = text.size();
    // The string must own the spare bytes that the call may write: "abc" is widened to 19 bytes,
    // then cut to the size returned.
    text.resize(size + RoomToGrow);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

Json JsonMutator::Number(std::int64_t near)
{
    switch (Below(8)) {
    case 0: return AnyOf(Reals);
    case 1:
    case 2: return AnyOf(numbers);
    case 3:
    // The remainder keeps the sum far from the 64-bit limits, and the step is -4 to 4: 100 gives
    // 96 to 104.
    case 4: return near % INT_MAX + static_cast<std::int64_t>(Below(9)) - 4;
    default: return AnyOf(Edges);
    }
}

} // namespace fuzz
