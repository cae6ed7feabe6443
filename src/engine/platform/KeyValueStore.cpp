/*
 * Loads the preferences once, at construction, answers typed lookups from the Json held in memory,
 * and writes the whole of it out at Save.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/core/ApplicationState.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace {

Files::Path StoreFile()
{
    return Platform::Instance().dataFolder.parent_path() / "preferences.json";
}

} // namespace

KeyValueStore& KeyValueStore::Instance()
{
    return ApplicationState::Get<KeyValueStore>();
}

KeyValueStore::KeyValueStore()
{
    auto stored = Json::TryParse(Files::Read(StoreFile()).value_or(""));
    // Valid JSON of another kind, such as an array, is dropped for an empty object, because the
    // lookups and Set work by key.
    values = stored && stored->IsObject() ? std::move(*stored) : Json::Object();
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    // Nothing is converted: a number stored as a string gives the fallback here.
    return values[key].IsInteger() ? static_cast<int>(values[key].AsInteger()) : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    return values[key].IsString() ? values[key].AsString() : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int number)
{
    values.Set(key, number);
}

void KeyValueStore::SetString(std::string_view key, std::string_view text)
{
    values.Set(key, text);
}

void KeyValueStore::Save() const
{
    Files::TryWrite(StoreFile(), values.Dump());
}
