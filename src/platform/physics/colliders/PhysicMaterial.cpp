/*
 * Works out how two touching surfaces grip and bounce: each material, or the defaults where there
 * is none, is read into plain values, one rule is chosen for friction and one for bounce, and the
 * values are blended by them.
 */
#include "platform/physics/colliders/PhysicMaterial.h"

namespace Torvane {
namespace {

struct Values {
    SurfaceResponse response{PhysicMaterial::defaultFriction, PhysicMaterial::defaultFriction, 0};
    MaterialCombine frictionCombine = MaterialCombine::average;
    MaterialCombine bounceCombine = MaterialCombine::average;
};

Values valuesOf(const PhysicMaterial* material)
{
    if (!material) return {};
    return {{material->staticFriction, material->dynamicFriction, material->bounciness},
            material->frictionCombine,
            material->bounceCombine};
}

float blend(float first, float second, MaterialCombine rule)
{
    switch (rule) {
    case MaterialCombine::minimum: return std::min(first, second);
    case MaterialCombine::multiply: return first * second;
    case MaterialCombine::maximum: return std::max(first, second);
    default: return (first + second) / 2;
    }
}

}

SurfaceResponse PhysicMaterial::combine(Ref<PhysicMaterial> first, Ref<PhysicMaterial> second)
{
    const Values a = valuesOf(first.get());
    const Values b = valuesOf(second.get());
    // The order of the enum is the precedence, so the larger wins: average against multiply gives
    // multiply, and frictions of 0.6 and 0.5 become 0.3.
    const MaterialCombine frictionRule = std::max(a.frictionCombine, b.frictionCombine);
    const MaterialCombine bounceRule = std::max(a.bounceCombine, b.bounceCombine);
    // Bounciness alone is clamped: 0.8 and 1.5 under maximum blend to 1.5, which becomes 1.
    return {.staticFriction = blend(a.response.staticFriction, b.response.staticFriction, frictionRule),
            .dynamicFriction = blend(a.response.dynamicFriction, b.response.dynamicFriction, frictionRule),
            .bounciness = Math::clamp01(blend(a.response.bounciness, b.response.bounciness, bounceRule))};
}

}
