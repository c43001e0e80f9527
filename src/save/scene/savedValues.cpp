#include "save/scene/savedValues.h"

namespace Torvane::savedValues {

namespace {

/// Metres beyond the colliders on each side, and above them, that a saved place may lie: a jump, a flight.
constexpr float margin = 50;

}

SceneBounds::SceneBounds()
{
    for (const Ref<Collider> collider : findAllInScene<Collider>()) {
        if (!bounds_)
            bounds_ = collider->bounds();
        else
            bounds_->encapsulate(collider->bounds());
    }
    if (bounds_) bounds_->expand(2 * margin);
}

bool SceneBounds::holds(Vec3 position) const
{
    const bool finite = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
    return finite && (!bounds_ || bounds_->contains(position));
}

}
