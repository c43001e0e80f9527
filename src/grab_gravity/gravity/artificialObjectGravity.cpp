/*
 * Moves a rigid body under a custom gravity in place of the engine's. The starting calls look up
 * the components, switch the engine gravity off and set a direction; each physics step then picks
 * the current direction, pulls the body and casts a ray to see whether it rests on a surface.
 * Collisions can replace the direction with that of the surface hit, until normalAssigned fixes
 * it. For a turret, a collision also starts a routine that turns it upright on the surface and
 * holds it there as a kinematic body.
 */
#include "grab_gravity/gravity/artificialObjectGravity.h"

namespace Torvane {

namespace {

constexpr float surfaceRayLength = 3;  ///< Of the ray that finds the surface behind a contact.
constexpr float turretTurnSpeed = 3;  ///< A turret stands on its surface within a third of a second.
constexpr float turretHeightOnSurface = 0.5f;
const Tag turretTag{"turret"};

}

// ---- Starting and stopping ----

void artificialObjectGravity::getComponents()
{
    // Runs once, so that a later start does not overwrite originalGravityForce with a value set
    // through setGravityForceValue.
    if (objectActivated) return;

    objectActivated = true;
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (!mainCollider) mainCollider = getComponent<Collider>();
    mainRigidbodyLocated = static_cast<bool>(mainRigidbody);
    originalGravityForce = gravityForce;
}

void artificialObjectGravity::enableGravity(LayerMask gravityLayer, Ref<PhysicMaterial> frictionMaterial,
                                            Vec3 direction)
{
    getComponents();
    highFrictionMaterial = frictionMaterial;
    layer = gravityLayer;
    setEngineGravity(false);
    normal = direction;
    // Leaves the direction open, so that a collision can still redefine it; setCurrentGravity sets
    // this flag to prevent that.
    normalAssigned = false;
}

void artificialObjectGravity::setCurrentGravity(Vec3 direction)
{
    getComponents();
    setEngineGravity(false);
    normal = direction;
    normalAssigned = true;
}

void artificialObjectGravity::setZeroGravityActiveState(bool state)
{
    getComponents();
    zeroGravityActive = state;
    if (state) setEngineGravity(false);
}

void artificialObjectGravity::setUseCenterPointActiveState(bool state, Ref<Transform> centerPoint)
{
    useCenterPointActive = state;
    // In list mode this point is replaced at each physics step by the nearest in the list, and
    // stays in use if the list has no live point.
    currentCenterPoint = centerPoint;
}

void artificialObjectGravity::setUseCenterPointListForRigidbodiesState(bool state,
                                                                       Shared<List<Ref<Transform>>> newCenterPointList)
{
    useCenterPointListForRigidbodies = state;
    // Must not be null while both centre modes are on, because onPhysicsStep dereferences it.
    centerPointList = newCenterPointList;
}

void artificialObjectGravity::setGravityForceValue(bool setOriginal, float force)
{
    // Restoring relies on getComponents having run, as that is where the original value is stored.
    gravityForce = setOriginal ? originalGravityForce : force;
}

void artificialObjectGravity::removeGravity()
{
    object()->setLayer(Layers::defaultLayer);
    if (mainRigidbody) mainRigidbody->setUseGravity(true);
    removeSelf();
}

void artificialObjectGravity::removeGravityComponent()
{
    object()->setLayer(Layers::defaultLayer);
    removeSelf();
}

void artificialObjectGravity::removeJustGravityComponent()
{
    removeSelf();
}

void artificialObjectGravity::removeSelf()
{
    // Stops any pull for the rest of this frame, as the component only goes between frames.
    active = false;
    destroy(this);
}

void artificialObjectGravity::setEngineGravity(bool state)
{
    if (!mainRigidbody) return;

    mainRigidbody->setUseGravity(state);
    useGravityActive = state;
}

// ---- Each physics step ----

void artificialObjectGravity::onPhysicsStep()
{
    if (!mainRigidbodyLocated) {
        removeGravityComponent();
        return;
    }
    // Also suspends the pull while rotateToSurface has the body kinematic.
    if (!active || mainRigidbody->isKinematic()) return;

    Vec3 direction = normal;
    currentPosition = transform()->position();
    if (useCenterPointActive) {
        if (useCenterPointListForRigidbodies) {
            // Reset each step, or the distance from an earlier step could hide every point. At
            // distances 5, 3 and 3, the first point at 3 is chosen.
            minDistance = Math::infinity;
            for (const Ref<Transform>& point : *centerPointList) {
                if (!point) continue;
                currentDistance = Vec3::distance(currentPosition, point->position());
                if (currentDistance < minDistance) {
                    minDistance = currentDistance;
                    currentCenterPoint = point;
                }
            }
        }
        if (!currentCenterPoint) return;

        const Vec3 toCenter = currentCenterPoint->position() - currentPosition;
        // At the centre itself there is no way to fall, which `normalized` gives as zero.
        direction = (useInverseDirectionToCenterPoint ? -toCenter : toCenter).normalized();
    }
    currentNormalDirection = direction;

    if (zeroGravityActive) {
        // This path returns before pull, which would otherwise take the friction material off.
        if (onGround) leaveGround();
        return;
    }
    // Pull acts on the onGround found in the previous step, so the force and the material follow a
    // change of ground one step later.
    pull(direction);
    checkGround(direction);
}

void artificialObjectGravity::pull(Vec3 direction)
{
    if (!onGround) {
        if (onGroundChecked) {
            onGroundChecked = false;
            if (mainCollider) mainCollider->setMaterial(nullptr);
        }
        // A 2 kg body at 9.8 gets 19.6 N. On the ground no force is added.
        mainRigidbody->addForce(direction * gravityForce * mainRigidbody->mass());
        // Engine gravity that was switched on through setEngineGravity, as rotateToSurface does,
        // goes off again, so that the body is not pulled twice.
        if (useGravityActive) setEngineGravity(false);
    } else if (!onGroundChecked) {
        onGroundChecked = true;
        if (mainCollider) mainCollider->setMaterial(highFrictionMaterial);
    }
}

void artificialObjectGravity::checkGround(Vec3 direction)
{
    // Measured from the object's position: a rayDistance of 0.5 and an x scale of 2 give a ray of
    // 1.5 m.
    const float length = rayDistance + transform()->localScale().x / 2;
    if (!Physics::raycast(currentPosition, direction, hit, length, layer)) {
        onGround = false;
        return;
    }
    // Hitting a trigger or another rigid body leaves onGround as it was.
    if (hit.collider->isTrigger() || hit.rigidbody) return;

    onGround = true;
    // Velocity in the object's own axes, so y is speed along its own up, whichever way the surface
    // faces.
    downVelocity = transform()->inverseTransformDirection(mainRigidbody->velocity());
    if (downVelocity.y > 0.5f) {
        const float step = Time::physicsStep() * groundAdherence;
        // With a groundAdherence of 10 and a step of 0.02 s, the body moves at most 0.2 m toward
        // the hit point.
        mainRigidbody->setPosition(Vec3::moveTowards(mainRigidbody->position(), hit.point, step));
    }
    if (downVelocity.y < 0.01f) mainRigidbody->setVelocity(Vec3::zero);
}

void artificialObjectGravity::leaveGround()
{
    onGround = false;
    onGroundChecked = false;
    if (mainCollider) mainCollider->setMaterial(nullptr);
}

// ---- Taking the surface that it hits as its down ----

void artificialObjectGravity::onCollisionEnter(const Collision& collision)
{
    if (!active || collision.contacts.empty()) return;
    if (collision.object()->layer() == Layers::ignoreRaycast || normalAssigned) return;
    if (mainRigidbody && mainRigidbody->isKinematic()) return;

    takeSurfaceOf(collision);
}

void artificialObjectGravity::takeSurfaceOf(const Collision& collision)
{
    RaycastHit surface;
    // Casts against the contact normal to find the surface again, so that surfaces outside the
    // layer mask are ignored.
    if (!Physics::raycast(transform()->position(), -collision.contacts[0].normal, surface, surfaceRayLength, layer))
        return;
    if (surface.collider->isTrigger() || surface.rigidbody) return;

    // A level floor has the normal (0, 1, 0), which gives a fall of (0, -1, 0).
    normal = -surface.normal;
    hitPoint = surface.point;
    // Other objects stop here with normalAssigned unchanged, so a later collision can give them
    // yet another down.
    if (!hasTag(turretTag)) return;

    // On a level floor the engine's gravity already pulls the right way, so the component is no
    // longer needed.
    if (normal == Vec3::down) {
        removeGravity();
        return;
    }
    // Fixed before the turn starts, so that contacts made while turning cannot change the target.
    normalAssigned = true;
    if (mainRigidbody && !mainRigidbody->isKinematic()) restart(rotationRoutine, rotateToSurface());
}

Routine artificialObjectGravity::rotateToSurface()
{
    setEngineGravity(true);
    mainRigidbody->setKinematic(true);
    const Quat start = transform()->rotation();
    // It keeps its right axis; when that points into the surface, its forward axis already lies along it.
    Vec3 forward = Vec3::cross(normal, transform()->right());
    if (forward.lengthSquared() < 1e-6f) forward = Vec3::projectOnPlane(transform()->forward(), normal);
    // The up axis points away from the surface. On a level floor, with the right axis at (1, 0,
    // 0), the cross product gives a forward of (0, 0, 1).
    const Quat target = Quat::lookRotation(forward, -normal);

    for (float t = 0; t < 1;) {
        t += Time::delta() * turretTurnSpeed;
        transform()->setRotation(Quat::slerp(start, target, t));
        // Worked out anew each frame, because the up axis changes as the object turns.
        const Vec3 restingPlace = hitPoint + transform()->up() * turretHeightOnSurface;
        // Here t is a limit in metres for this frame, not a fraction: at t = 0.5 the object moves
        // at most half a metre.
        transform()->setPosition(Vec3::moveTowards(transform()->position(), restingPlace, t));
        co_await Wait::nextFrame();
    }

    // The body is still kinematic at this point, which is what keeps a turret fixed to a wall or
    // ceiling.
    object()->setLayer(Layers::defaultLayer);
    if (normal == Vec3::down) {
        object()->callByName("enabledKinematic", false);
        removeGravity();
    }
}

}
