/*
 * Supplies pooled memory for proxies and their pair lists, and keeps the lists of colliders that
 * ignore each other. Ignoring is mutual: each side lists the other by address, so both lists must
 * change together.
 */
#include "platform/physics/internal/simulation/Proxy.h"

#include <algorithm>

namespace Torvane::Simulation {
namespace {

constinit BlockPool proxyBlocks(sizeof(Proxy), alignof(Proxy), BlockPool::Reach::fromEach);
/// For the rooms that `pairRoomFor` gives, from the smallest; any other size goes to the heap.
constinit BlockPool pairRooms[] = {
    BlockPool(Proxy::pairRoomFor(false, false) * sizeof(PairEntry), alignof(PairEntry), BlockPool::Reach::fromEach),
    BlockPool(Proxy::pairRoomFor(false, true) * sizeof(PairEntry), alignof(PairEntry), BlockPool::Reach::fromEach),
    BlockPool(Proxy::pairRoomFor(true, false) * sizeof(PairEntry), alignof(PairEntry), BlockPool::Reach::fromEach),
};

}

BlockPool* pairRoomBlocks(std::size_t bytes, std::size_t)
{
    for (BlockPool& pool : pairRooms)
        if (pool.blockSize() == bytes) return &pool;
    return nullptr;
}

void* Proxy::operator new(std::size_t size, std::align_val_t alignment)
{
    return proxyBlocks.allocate(size, alignment);
}

void Proxy::operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept
{
    proxyBlocks.deallocate(block, size, alignment);
}

Proxy::~Proxy()
{
    // The others hold this address, which must not outlast the proxy. The loop edits only their
    // lists, since no proxy ever lists itself.
    for (Proxy* other : ignored_) other->setListed(this, false);
}

bool Proxy::isIgnored(const Proxy& other) const
{
    // The order must match the one used for inserting, or the search would miss entries.
    return std::binary_search(ignored_.begin(), ignored_.end(), &other, std::less<const Proxy*>());
}

void Proxy::setIgnored(Proxy& other, bool ignored)
{
    if (&other == this) return;
    setListed(&other, ignored);
    other.setListed(this, ignored);
}

void Proxy::setListed(Proxy* other, bool listed)
{
    const auto place = std::lower_bound(ignored_.begin(), ignored_.end(), other, std::less<const Proxy*>());
    const bool present = place != ignored_.end() && *place == other;
    // Listing twice or removing what is absent changes nothing.
    if (listed && !present) ignored_.insert(place, other);
    if (!listed && present) ignored_.erase(place);
    // `ignores` trusts this flag before it looks at the list, so it must follow every change.
    ignoresAny_ = !ignored_.empty();
}

}
