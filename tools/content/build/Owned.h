#pragma once

// A C library's handle together with the function that frees it.

#include <memory>

namespace content {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace content
