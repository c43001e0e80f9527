#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Gives one rigid body a gravity of its own: a fixed direction, a pull toward (or away from) a centre point or the
/// nearest of several, or none at all. While it is on, the body's engine gravity is off; the body is pushed each
/// physics step, pulled onto the surface that it rests on and given a high-friction material there.
///
/// Code adds it at run time and starts it at once with `enableGravity`, `setCurrentGravity` or
/// `setZeroGravityActiveState`: a body that has none of these by its first physics step, or that has no rigid body,
/// loses the component. A body launched along a direction takes the direction into the first surface that it hits as
/// its new down; an object tagged "turret" also turns to stand on that surface and stays fixed there.
class artificialObjectGravity : public Component {
public:
    // ---- Settings ----

    LayerMask layer;  ///< What the surface rays hit.
    float rayDistance = 0;  ///< Metres of ground ray beyond half the object's x scale.
    Ref<PhysicMaterial> highFrictionMaterial;  ///< Given to the collider while the body rests on a surface.
    float gravityForce = 9.8f;  ///< m/s²; the force is this times the mass.
    bool active = true;  ///< Off: no force and no collision handling.
    float groundAdherence = 10;  ///< m/s at which a body leaving its surface is pulled back onto the hit point.
    Ref<Rigidbody> mainRigidbody;  ///< Looked up on the object when empty.
    Ref<Collider> mainCollider;  ///< The object's first collider when empty.

    // ---- The direction ----

    Vec3 normal;  ///< The direction of the fall: it points into the surface, its down.
    Vec3 hitPoint;  ///< Where the last accepted collision's surface was found.
    bool normalAssigned = false;  ///< The direction is fixed: collisions no longer change it.
    bool zeroGravityActive = false;  ///< No custom force at all.
    bool useCenterPointActive = false;  ///< Pull toward the centre point instead of along `normal`.
    Ref<Transform> currentCenterPoint;
    bool useInverseDirectionToCenterPoint = false;  ///< Push away from the centre point instead.
    bool useCenterPointListForRigidbodies = false;  ///< The centre point is the nearest of the list.
    Shared<List<Ref<Transform>>> centerPointList = makeShared<List<Ref<Transform>>>();  ///< The caller's, not a copy.

    // ---- State ----

    bool onGround = false;  ///< The ground ray hits a solid static surface.
    float originalGravityForce = 0;  ///< `gravityForce` at the first look-up.
    bool onGroundChecked = false;  ///< The friction material is on.
    bool objectActivated = false;  ///< The look-up has run.
    bool mainRigidbodyLocated = false;
    bool useGravityActive = false;  ///< This component last switched the engine gravity on.
    Vec3 currentNormalDirection;
    Vec3 currentPosition;
    float minDistance = 0;
    float currentDistance = 0;
    Vec3 downVelocity;
    RaycastHit hit;

    // ---- Operations ----

    /// Falls along `direction` until the first surface hit redefines its down.
    void enableGravity(LayerMask gravityLayer, Ref<PhysicMaterial> frictionMaterial, Vec3 direction);
    /// Falls along `direction` for good.
    void setCurrentGravity(Vec3 direction);
    /// On also switches the engine gravity off; off leaves it off, so that the custom gravity resumes.
    void setZeroGravityActiveState(bool state);
    void setActiveState(bool state) { active = state; }
    void setUseCenterPointActiveState(bool state, Ref<Transform> centerPoint);
    void setUseInverseDirectionToCenterPointState(bool state) { useInverseDirectionToCenterPoint = state; }
    void setUseCenterPointListForRigidbodiesState(bool state, Shared<List<Ref<Transform>>> newCenterPointList);
    /// Restores the force seen at the first look-up when `setOriginal`.
    void setGravityForceValue(bool setOriginal, float force);
    /// Back to the layer "Default" and the engine's gravity; the component removes itself.
    void removeGravity();
    /// Back to the layer "Default"; the engine gravity is left as it is.
    void removeGravityComponent();
    void removeJustGravityComponent();

protected:
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void getComponents();
    void pull(Vec3 direction);
    void checkGround(Vec3 direction);
    void leaveGround();
    void takeSurfaceOf(const Collision& collision);
    void setEngineGravity(bool state);
    void removeSelf();
    Routine rotateToSurface();

    RoutineHandle rotationRoutine;
};

}
