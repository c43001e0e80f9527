#include "platform/scene/Routine.h"

#include "platform/scene/internal/Runtime.h"

#include <memory_resource>

namespace Torvane {
namespace {

/// Routines start all the time, and steady play must not allocate. The pool grows whenever more frames of a size
/// are alive at once than ever before; it grows into an arena reserved at start, and only past that from the heap.
std::pmr::memory_resource& framePool()
{
#if __has_feature(address_sanitizer)
    return *std::pmr::new_delete_resource();
#else
    constexpr size_t arenaSize = 1 << 20;
    static std::pmr::monotonic_buffer_resource arena(arenaSize);
    static std::pmr::unsynchronized_pool_resource pool(&arena);
    return pool;
#endif
}

}

bool RoutineHandle::isRunning() const
{
    return runtime().routines.isRunning(*this);
}

void* Routine::promise_type::operator new(size_t size)
{
    return framePool().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, size_t size)
{
    framePool().deallocate(frame, size);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait)
{
    runtime().routines.waitFor(self_, wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine other)
{
    runtime().routines.waitFor(self_, std::move(other));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other)
{
    runtime().routines.waitFor(self_, other);
    return {};
}

}
