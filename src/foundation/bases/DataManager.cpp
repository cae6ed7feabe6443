/*
 * Turns a store's C++ type into a path in the data folder, to find or delete its file.
 */
#include "foundation/bases/DataManager.h"

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

#include <cxxabi.h>

#include <cstdlib>

std::filesystem::path DataManagerBase::FileOf(const std::type_info& store)
{
    // __cxa_demangle allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(store.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Platform::Instance().dataFolder / (name ? name.get() : store.name());
}

void DataManagerBase::RemoveFileOf(const std::type_info& store)
{
    Files::Remove(FileOf(store));
}
