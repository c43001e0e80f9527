#include "platform/app/LargePageHeap.h"

#if TORVANE_LARGE_PAGE_HEAP
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace Torvane {

#if TORVANE_LARGE_PAGE_HEAP

namespace {

constexpr int megabyte = 1 << 20;

/// The heap grows by at least this beyond what a growth needs: few growths, each advised before much of it is touched.
constexpr int topPad = 64 * megabyte;
/// Blocks below this come from the heap instead of mappings of their own, which would be in 4 KB pages; the crowd's
/// lists of pairs are several megabytes. The C library raises its own threshold up to this as big blocks are freed,
/// but stops doing so once the pad is set.
constexpr int ownMappingFrom = 32 * megabyte;
/// The heap gives memory back only when this much is free at its end, and keeps `topPad` of it. Giving back cuts a
/// 2 MB page in two, and whatever grows into the rest of it again is in 4 KB pages.
constexpr int giveBackFrom = 2 * topPad;

/// The C library's own settings, put back when the heap turns out not to be what serves the blocks.
constexpr int defaultTopPad = 128 * 1024;
constexpr int defaultOwnMappingFrom = 128 * 1024;
constexpr int defaultGiveBackFrom = 128 * 1024;

/// A block bigger than what is free at the heap's end, after the first growth of all: it makes the heap grow by
/// `topPad`, whose first pages are then still untouched.
constexpr std::size_t firstGrowth = 4 * megabyte;

/// Whether the kernel would give this process transparent huge pages where asked: "always" or "madvise", and not
/// turned off for the process. Read without allocating.
bool largePagesOffered()
{
    if (prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) > 0) return false;

    const int file = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    char text[128] = {};
    const ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    if (length <= 0) return false;
    return std::strstr(text, "[always]") || std::strstr(text, "[madvise]");
}

void advise(char* from, char* to)
{
    // The kernel's page, which Arm's kernels may make 16 or 64 KB: an advice from within a page is refused.
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(from) & ~(pageSize - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(to);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}

void LargePageHeap::start() noexcept
{
    static std::atomic<bool> begun = false;
    if (begun.exchange(true)) return;

    char* const before = static_cast<char*>(sbrk(0));
    seenEnd_.store(before, std::memory_order_relaxed);
    if (!largePagesOffered()) {
        state_ = State::OfferedNone;
        return;
    }

    // The threads that read files ahead and build the navigation's tiles keep heaps of their own, in 4 KB pages:
    // sharing the main heap makes them wait for each other, which slows loading, and it made the crowd's frames slower.
    mallopt(M_TOP_PAD, topPad);
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    mallopt(M_TRIM_THRESHOLD, giveBackFrom);

    // Freed, the block joins what is free at the heap's end, which the next blocks are cut from. Held in a volatile,
    // since the compiler may leave out a block that is freed unused.
    void* volatile block = std::malloc(firstGrowth);
    std::free(block);
    char* const after = static_cast<char*>(sbrk(0));
    if (after <= before) {
        // The C library's own defaults, so that whatever serves the blocks instead works as it would without us.
        mallopt(M_TOP_PAD, defaultTopPad);
        mallopt(M_MMAP_THRESHOLD, defaultOwnMappingFrom);
        mallopt(M_TRIM_THRESHOLD, defaultGiveBackFrom);
        state_ = State::ForeignAllocator;
        return;
    }
    advise(before, after);
    seenEnd_.store(after, std::memory_order_relaxed);
    state_ = State::On;
}

void LargePageHeap::moved(char* end) noexcept
{
    if (state_ == State::Unstarted) {
        start();
        return;
    }
    char* const seen = seenEnd_.exchange(end, std::memory_order_relaxed);
    if (state_ == State::On && end > seen) advise(seen, end);
}

LargePageHeap::State LargePageHeap::state() noexcept
{
    return state_;
}

#else

void LargePageHeap::start() noexcept {}

void LargePageHeap::moved(char*) noexcept {}

LargePageHeap::State LargePageHeap::state() noexcept
{
    return State::NotHere;
}

#endif

}
