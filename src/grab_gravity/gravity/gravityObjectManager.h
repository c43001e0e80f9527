#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base through which a controller reaches whatever gives its character or vehicle a gravity of its own.
class gravityObjectManager : public Component {
public:
    /// Told once on each landing (true) and each take-off (false).
    virtual void onGroundOrOnAir(bool /*state*/) {}
    virtual bool isSearchingSurface() const { return false; }
    /// The up direction.
    virtual Vec3 getCurrentNormal() const { return Vec3::zero; }
    virtual Ref<Transform> getGravityCenter() const { return nullptr; }
    virtual bool isPlayerSearchingGravitySurface() const { return false; }
};

}
