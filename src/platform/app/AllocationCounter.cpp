/*
 * Replaces the global allocation operators so that calls of `new` are counted, and measures the
 * count between two moments. The forms of `new` lead to two helpers, which raise a tally, take
 * memory from the C library and then let `LargePageHeap` follow the heap's growth. Worker threads
 * share one atomic tally, and other threads each have their own. An `AllocationCounter` notes both
 * tallies when created and later subtracts them.
 */
#include "platform/app/AllocationCounter.h"

#include "platform/app/LargePageHeap.h"
#include "platform/base/Workers.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Needs no locking, but a counter must be read on the thread that created it: elsewhere it would
// subtract its start from a different tally.
thread_local std::int64_t allocations = 0;
/// What the workers allocate counts as the allocations of the threads that gave them their loops.
std::atomic<std::int64_t> workersAllocations{0};

void count()
{
    if (Torvane::Workers::onWorker()) {
        // Relaxed order is enough, since the tally guards no other memory.
        workersAllocations.fetch_add(1, std::memory_order_relaxed);
    } else {
        ++allocations;
    }
}

// Gives null on failure, which the throwing forms turn into `bad_alloc`. A failed attempt is
// counted too.
void* countedAllocation(std::size_t size) noexcept
{
    count();
    // `malloc(0)` may return null, which would look like a failure.
    void* memory = std::malloc(size == 0 ? 1 : size);
    Torvane::LargePageHeap::follow();
    return memory;
}

void* countedAllocation(std::size_t size, std::align_val_t alignment) noexcept
{
    count();
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64
    // = 128. Size 0 becomes one whole unit.
    void* memory = std::aligned_alloc(align, size == 0 ? align : (size + align - 1) / align * align);
    Torvane::LargePageHeap::follow();
    return memory;
}

}

// Every form is replaced, so that the address sanitizer never sees its own `new` paired with this `delete`.

void* operator new(std::size_t size)
{
    void* memory = countedAllocation(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocation(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocation(size);
}

// The forms for types laid out on cache lines.

void* operator new(std::size_t size, std::align_val_t alignment)
{
    void* memory = countedAllocation(size, alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return countedAllocation(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return countedAllocation(size, alignment);
}

void operator delete(void* memory) noexcept
{
    // `free` releases blocks from both `malloc` and `aligned_alloc`, so the forms of `delete` can
    // ignore size and alignment.
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

namespace Torvane {

AllocationCounter::AllocationCounter()
    : start_(allocations), workersStart_(workersAllocations.load(std::memory_order_relaxed))
{}

std::int64_t AllocationCounter::count() const
{
    // With starts of 100 and 40 and tallies now at 103 and 45, the result is 3 + 5 = 8.
    return allocations - start_ + workersAllocations.load(std::memory_order_relaxed) - workersStart_;
}

}
