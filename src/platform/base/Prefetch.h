#pragma once
#include <cstddef>

namespace Torvane {

/// The size of the processor's cache line, the unit in which memory arrives.
constexpr size_t cacheLineBytes = 64;

/// Asks for the cache lines that hold `bytes` bytes from `start`, to be read soon.
///
/// The walks over many objects use it to ask for the next one's memory while they still serve the current one, so
/// that the next turn does not wait for it. It reads nothing itself and cannot fault, whatever the address; but the
/// address must come from reads as safe as the walk's own, never through a pointer that may be dangling.
inline void prefetchLines(const void* start, size_t bytes)
{
    const char* first = static_cast<const char*>(start);
    for (size_t offset = 0; offset < bytes; offset += cacheLineBytes) __builtin_prefetch(first + offset);
}

/// `prefetchLines` for the whole of an object, as far as its static type goes.
template <class T> void prefetchObject(const T* object)
{
    if (object) prefetchLines(object, sizeof(T));
}

}
