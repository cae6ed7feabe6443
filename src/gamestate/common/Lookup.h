#pragma once

#include "engine/core/ApplicationState.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The look-ups that all domains share: a table row that has to exist, a record by its key, and a screen record for each
// entry of a list.

// Reports a row that the content names and its table lacks. The content is then damaged, as when a table does not
// read: DataFault logs it, discards the download and shows the alert that ends the game. So does a table that reads but
// that the game cannot use otherwise, such as a flag that no row carries or a number out of its range, which its
// look-up reports through DataFault::Report itself.
void ReportMissingRow(std::string_view file, int key);

// The row of a key that the tables themselves name. Without it the content is damaged: the row is reported, and an
// empty row stands in until the alert ends the game, so that what is shown meanwhile is blank. A key that comes from
// the server goes through the loader's GetInfo instead, and so does a look-up whose screen record has a rule for a
// missing row.
template <class Loader>
const auto& RowOf(int key)
{
    using Row = std::remove_cvref_t<decltype(*Loader::Instance().GetInfo(key))>;
    if (const Row* row = Loader::Instance().GetInfo(key))
        return *row;
    ReportMissingRow(Row::File, key);
    static const PerApplication<Row> empty;
    return std::as_const(*empty);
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
