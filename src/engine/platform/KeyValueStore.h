#pragma once

// Small settings by key, kept in one file beside the application's data folder. Changes reach the file at Save.

#include "engine/data/Json.h"

class KeyValueStore {
public:
    static KeyValueStore& Instance();
    KeyValueStore();

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int number);
    void SetString(std::string_view key, std::string_view text);
    void Save() const;

private:
    Json values;
};
