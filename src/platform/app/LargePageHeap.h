#pragma once

#include <atomic>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVANE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TORVANE_ADDRESS_SANITIZER 1
#endif

// The sanitizer's allocator keeps its memory apart, and never grows the heap.
#if defined(__linux__) && defined(__GLIBC__) && !defined(TORVANE_ADDRESS_SANITIZER)
#include <unistd.h>
#define TORVANE_LARGE_PAGE_HEAP 1
#else
#define TORVANE_LARGE_PAGE_HEAP 0
#endif

namespace Torvane {

/// Keeps the heap in the kernel's 2 MB pages where the system offers them: Linux with the C library's own allocator and
/// transparent huge pages not turned off. A big crowd's frame reads a few tens of megabytes spread over some hundreds;
/// in 4 KB pages that is far more than the processor's address cache covers, and every miss there walks the page
/// tables. Elsewhere, under the sanitizers and under an allocator of someone else's, it changes nothing.
///
/// The first `operator new` sets it up, before any scene: the heap grows in large steps, big blocks come from it too,
/// and it is advised to the kernel as wanting large pages. The kernel gives a fresh growth of the heap its own,
/// unadvised range, so each `operator new` then asks `follow` whether the heap grew, which costs a comparison unless
/// it did.
class LargePageHeap {
public:
    /// What the set-up found.
    enum class State {
        Unstarted,  ///< No block has been asked for yet.
        NotHere,  ///< Not Linux with the C library's allocator, or built with the address sanitizer.
        OfferedNone,  ///< The kernel has no transparent huge pages, or they are turned off (for this process too).
        ForeignAllocator,  ///< The heap did not grow when asked: another allocator serves `malloc` (valgrind's, say).
        On,  ///< The heap is advised, and each growth of it as it comes.
    };

    /// Sets the heap up, once; later calls do nothing. Allocates nothing through `operator new`.
    static void start() noexcept;

    /// Advises what the heap grew by since the last call, if it grew. Called after each `operator new`.
    static void follow() noexcept
    {
#if TORVANE_LARGE_PAGE_HEAP
        char* end = static_cast<char*>(sbrk(0));
        if (end != seenEnd_.load(std::memory_order_relaxed)) [[unlikely]]
            moved(end);
#endif
    }

    static State state() noexcept;

private:
    static void moved(char* end) noexcept;

    static inline std::atomic<State> state_ = State::Unstarted;

    /// The end of the heap when it was last looked at; none before the set-up, so that the first `follow` runs it.
    static inline std::atomic<char*> seenEnd_ = nullptr;
};

}
