#pragma once

// What would be static in another program hangs on the running Application and dies with it, so that a test can launch
// the game twice in one process. Each value is made at its first use; they are destroyed in the reverse order.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ApplicationState {
public:
    // Becomes the state of this thread, which must have none.
    ApplicationState();
    ~ApplicationState();
    ApplicationState(const ApplicationState&) = delete;
    ApplicationState& operator=(const ApplicationState&) = delete;

    // Whether an application runs on this thread.
    static bool Exists() { return current != nullptr; }

    // The application's one T. This is what an Instance() returns.
    template <class T>
    static T& Get()
    {
        static const std::size_t key = NewKey();
        return Get<T>(key, [] { return std::make_shared<T>(); });
    }

private:
    template <class T>
    friend class PerApplication;

    template <class T, class Make>
    static T& Get(std::size_t key, Make make)
    {
        void* value = Find(key);
        return *static_cast<T*>(value ? value : Keep(key, make()));
    }

    static std::size_t NewKey();
    static void* Find(std::size_t key);
    static void* Keep(std::size_t key, std::shared_ptr<void> value);

    static thread_local constinit ApplicationState* current;

    std::vector<void*> byKey;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> inOrder;
};

// A static variable with a value for each application: `static inline PerApplication<int> depth{1};`, used as `*depth`.
template <class T>
class PerApplication {
public:
    PerApplication() = default;
    explicit PerApplication(T first) : make([first] { return std::make_shared<T>(first); }) {}

    T& operator*() const { return ApplicationState::Get<T>(key, std::cref(make)); }
    T* operator->() const { return &**this; }

private:
    std::size_t key = ApplicationState::NewKey();
    std::function<std::shared_ptr<T>()> make = [] { return std::make_shared<T>(); };
};
