#pragma once
#include "devices/water/waterSurfaceSystem.h"

namespace Torvane {

class FloatingObject;

/// A pool, a harbour: a trigger box of water whose surface lies at this object's height, rolled by a gentle swell.
/// Floating bodies that enter it are told so and float; the surface it draws moves with the same swell, so that what
/// floats rides it.
class waterVolume : public waterSurfaceSystem {
public:
    // Settings
    float waterDensity = 1;  ///< Against the floating bodies' own.
    Vec3 gravityForce = {0, -9.8f, 0};
    float waveHeight = 0.08f;  ///< Metres from trough to crest.
    float waveLength = 4;  ///< Metres between crests.
    float waveSpeed = 1.2f;  ///< m/s.
    Vec3 waveDirection = {1, 0, 0.4f};  ///< Across the water, the way the crests travel.
    Ref<Collider> mainTrigger;  ///< None: this object's.
    Ref<Transform> surfaceTransform;  ///< At the level of the still surface. None: this object.
    Ref<MeshRenderer> surfaceRenderer;  ///< The drawn surface, whose material follows the swell.

    // State
    List<Ref<FloatingObject>> floatingObjectsInside;

    float GetWaterLevel(Vec3 worldPoint) override;
    Vec3 GetSurfaceNormal(Vec3 worldPoint) override;
    Vec3 getGravityForce() override { return gravityForce; }
    float getDensity() override { return waterDensity; }
    float CalculateVolume_Mesh(Ref<Mesh> mesh, Ref<Transform> meshTransform) override;
    bool IsPointInsideCollider(Vec3 worldPoint, Ref<Collider> collider, Bounds colliderBounds) override;
    bool containsPoint(Vec3 worldPoint) const;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    float swellAt(Vec3 worldPoint) const;
    Ref<FloatingObject> floatingObjectOf(Ref<Collider> other) const;
};

}
