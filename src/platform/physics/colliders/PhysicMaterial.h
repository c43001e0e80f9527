#pragma once
#include "platform/core.h"

namespace Torvane {

/// How two materials' values become one. Where they disagree, the later in this list holds.
enum class MaterialCombine { average, minimum, multiply, maximum };

/// What two surfaces do to each other.
struct SurfaceResponse {
    float staticFriction = 0;
    float dynamicFriction = 0;
    float bounciness = 0;
};

/// How a collider grips and bounces. A collider without one behaves as these defaults.
class PhysicMaterial : public Asset {
public:
    static constexpr float defaultFriction = 0.6f;

    float staticFriction = defaultFriction;  ///< At rest.
    float dynamicFriction = defaultFriction;  ///< While sliding.
    float bounciness = 0;  ///< The share of an impact's speed that comes back, 0 to 1.
    MaterialCombine frictionCombine = MaterialCombine::average;
    MaterialCombine bounceCombine = MaterialCombine::average;

    static SurfaceResponse combine(Ref<PhysicMaterial> first, Ref<PhysicMaterial> second);
};

}
