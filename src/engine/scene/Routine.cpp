/*
 * Recycles the memory of coroutine frames through a pool for each thread and passes errors from a
 * nested routine to the one awaiting it. The promise's operator new and delete lead to Take and
 * Return, which sort frames by size.
 */
#include "engine/scene/Routine.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>
#include <vector>

namespace {

// Freed frames by size. They stay poisoned while they wait, so that the sanitizer still sees a use of one.
class FramePool {
public:
    ~FramePool()
    {
        for (const auto& frames : idle)
            for (void* frame : frames)
                ::operator delete(frame);
    }

    void* Take(std::size_t size)
    {
        const std::size_t bucket = size / Step;
        // Blocks are rounded up so that each fits its whole bucket: 100 bytes fall into bucket 1
        // and get 128. From 2048 bytes on, frames are not pooled.
        if (bucket >= idle.size() || idle[bucket].empty())
            return ::operator new((bucket + 1) * Step);
        void* frame = idle[bucket].back();
        idle[bucket].pop_back();
        ASAN_UNPOISON_MEMORY_REGION(frame, size);
        return frame;
    }

    void Return(void* frame, std::size_t size)
    {
        if (const std::size_t bucket = size / Step; bucket < idle.size()) {
            ASAN_POISON_MEMORY_REGION(frame, size);
            idle[bucket].push_back(frame);
        } else {
            ::operator delete(frame);
        }
    }

private:
    static constexpr std::size_t Step = 64;

    std::array<std::vector<void*>, 32> idle;
};

// One for each thread, so no lock is needed.
thread_local FramePool pool;

} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    return pool.Take(size);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size)
{
    pool.Return(memory, size);
}

void Routine::promise_type::NestedAwaiter::await_resume() const
{
    // Moved into a local, so that the nested frame is freed even when the error is thrown on.
    const Routine finished = std::move(outer->nested);
    if (const std::exception_ptr& error = finished.frame.promise().error)
        std::rethrow_exception(error);
}
