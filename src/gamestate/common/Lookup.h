#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The look-ups that all domains share: a table row that has to exist, a record by its key, and a screen record for each
// entry of a list.

// The row of a key that the tables themselves name, so that its absence is a fault of the tables and throws. A key that
// comes from the server goes through the loader's GetInfo instead.
template <class Loader>
const auto& RowOf(int key)
{
    const auto* row = Loader::Instance().GetInfo(key);
    if (!row)
        throw std::out_of_range(std::string(std::remove_pointer_t<decltype(row)>::File) + " has no row " +
                                std::to_string(key));
    return *row;
}

// The first record whose `keyOf` is `key`, or null.
template <class Records, class Key, class Projection>
auto* FindBy(Records& records, const Key& key, Projection keyOf)
{
    const auto found = std::ranges::find(records, key, keyOf);
    return found != std::ranges::end(records) ? &*found : nullptr;
}

// What `make` gives for each entry, in order.
template <class Entries, class Make>
auto MapToList(Entries&& entries, Make make)
{
    std::vector<decltype(make(*std::ranges::begin(entries)))> list;
    list.reserve(std::ranges::size(entries));
    for (auto&& entry : entries)
        list.push_back(make(entry));
    return list;
}

// A screen record made from each of the records, in order.
template <class UIData, class Records>
std::vector<UIData> DescribeAll(Records&& records)
{
    return MapToList(records, [](auto& record) { return UIData(record); });
}
