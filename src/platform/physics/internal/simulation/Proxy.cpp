#include "platform/physics/internal/simulation/Proxy.h"

#include <algorithm>

namespace Torvane::Simulation {

Proxy::~Proxy()
{
    for (Proxy* other : ignored_) other->setListed(this, false);
}

bool Proxy::isIgnored(const Proxy& other) const
{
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
    if (listed && !present) ignored_.insert(place, other);
    if (!listed && present) ignored_.erase(place);
    ignoresAny_ = !ignored_.empty();
}

}
