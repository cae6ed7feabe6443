#pragma once

// The base of the domain data stores: `class ShopManager : public DataManager<ShopManager>`. The running application
// owns the one store of each type. Stores live in memory only and are refilled at every login.

#include "engine/core/ApplicationState.h"

#include <filesystem>
#include <memory>
#include <typeinfo>

class DataManagerBase {
public:
    DataManagerBase(const DataManagerBase&) = delete;
    DataManagerBase& operator=(const DataManagerBase&) = delete;
    virtual ~DataManagerBase() = default;

    // Puts the store into its empty state. It has run once before anyone sees the store.
    virtual void Initialize() {}

protected:
    DataManagerBase() = default;

    // The hook that a store calls after each change. The server holds the player's data, so it saves nothing.
    void Serialize() {}

    static std::filesystem::path FileOf(const std::type_info& store);
    static void RemoveFileOf(const std::type_info& store);
};

template <class T>
class DataManager : public DataManagerBase {
public:
    static T& Instance() { return *ApplicationState::Get<Holder>().instance; }

    // Deletes a file of the store's name from the data folder; a failure is ignored.
    static void RemoveFile() { RemoveFileOf(typeid(T)); }

protected:
    static std::filesystem::path filePath() { return FileOf(typeid(T)); }

    static std::unique_ptr<T> Deserialize()
    {
        auto store = std::make_unique<T>();
        static_cast<DataManagerBase&>(*store).Initialize();
        return store;
    }

private:
    struct Holder {
        std::unique_ptr<T> instance = Deserialize();
    };
};
