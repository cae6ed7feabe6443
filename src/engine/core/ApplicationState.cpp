/*
 * Keeps one state for a thread, with its values held twice: byKey finds a value by its number,
 * while inOrder owns it and remembers which came first. Keep relies on a call of Find before it,
 * which throws when there is no state.
 */
#include "engine/core/ApplicationState.h"

#include <atomic>
#include <stdexcept>

thread_local constinit ApplicationState* ApplicationState::current = nullptr;

ApplicationState::ApplicationState()
{
    if (current)
        throw std::logic_error("an application is already running on this thread");
    current = this;
}

ApplicationState::~ApplicationState()
{
    // A destructor may still use, and so make, another value.
    while (!inOrder.empty()) {
        // Taken off the list before it is destroyed, as its destructor may add to the list.
        auto [key, value] = std::move(inOrder.back());
        inOrder.pop_back();
        value.reset();
        byKey[key] = nullptr;
    }
    current = nullptr;
}

std::size_t ApplicationState::NewKey()
{
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* ApplicationState::Find(std::size_t key)
{
    if (!current)
        throw std::logic_error("no application is running on this thread");
    return key < current->byKey.size() ? current->byKey[key] : nullptr;
}

void* ApplicationState::Keep(std::size_t key, std::shared_ptr<void> value)
{
    if (key >= current->byKey.size())
        current->byKey.resize(key + 1);
    current->byKey[key] = value.get();
    current->inOrder.emplace_back(key, std::move(value));
    return current->byKey[key];
}
