#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A body of water, as floating bodies and swimmers ask about it: its level and surface normal at a point, its
/// gravity and density, the volume of a mesh, and whether a point lies inside a collider. A level of -1 means that
/// none is known there.
class waterSurfaceSystem : public Component {
public:
    virtual float GetWaterLevel(Vec3 /*worldPoint*/) { return -1; }
    virtual Vec3 GetSurfaceNormal(Vec3 /*worldPoint*/) { return Vec3(); }
    virtual Vec3 getGravityForce() { return Vec3(); }
    virtual float getDensity() { return -1; }
    virtual float CalculateVolume_Mesh(Ref<Mesh> /*mesh*/, Ref<Transform> /*meshTransform*/) { return -1; }
    virtual bool IsPointInsideCollider(Vec3 /*worldPoint*/, Ref<Collider> /*collider*/, Bounds /*colliderBounds*/)
    {
        return false;
    }
};

}
