#pragma once

#include "engine/data/JsonFields.h"

#include <map>

namespace standin {

// Values under table ids. As JSON it is an object whose keys are the ids' digits.
template <class Value>
struct ById : std::map<int, Value> {};

template <class Value>
void ReadJson(const Json& json, ById<Value>& values)
{
    values.clear();
    for (const auto& [id, value] : json.AsObject())
        FromJson(value, values[FromJson<int>(id)]);
}

template <class Value>
Json WriteJson(const ById<Value>& values)
{
    Json::Members members;
    for (const auto& [id, value] : values)
        members.emplace_back(std::to_string(id), ToJson(value));
    return members;
}

} // namespace standin
