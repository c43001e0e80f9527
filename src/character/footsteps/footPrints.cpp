/*
 * Leaves the prints and dust of a character's steps. For a print, a ray from the foot finds the
 * ground, the object is spawned there, parented to what carries that ground, laid along the slope
 * and recorded. Prints made without the pool are capped in number as they are recorded and cleared
 * by time from the manager's update. Pooled prints get neither limit.
 */
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "core/looks/fadeObject.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "grab_gravity/gravity/parentAssignedSystem.h"

namespace Torvane {

namespace {

constexpr float printRayLength = 5;
constexpr float printLift = 0.013f;  ///< Keeps a print from flickering in the ground.

}

Ref<SceneObject> footStepManager::spawn(Ref<SceneObject> original, Vec3 position, Quat rotation) const
{
    return usePoolingSystemEnabled ? TVN_PoolingSystem::Spawn(original, position, rotation)
                                   : instantiate(original, position, rotation);
}

void footStepManager::placeFootPrint(footStep::footType side, const footStepsLayer& surface)
{
    bool isLeft = side == footStep::footType::left;
    Vec3 origin;

    if (side == footStep::footType::center) {
        // A timed step names no foot, so the sides alternate. The flag starts false and is flipped
        // before use, which makes the first print a left one and the second a right one.
        usingCenterSideToLeft = !usingCenterSideToLeft;
        isLeft = usingCenterSideToLeft;

        // Raised a little, as a ray that starts in the ground's surface would miss it.
        const Transform& body = *playerManager->transform();
        const float sideways = isLeft ? -distanceBetweenPrintsInFisrtPerson : distanceBetweenPrintsInFisrtPerson;
        origin = body.position() + body.right() * sideways + body.up() * printLift;
    } else {
        origin = (isLeft ? leftFoot : rightFoot)->transform()->position();
    }

    // A surface that uses its own prints replaces both defaults, so a side it leaves null gets no
    // print rather than the general one.
    Ref<SceneObject> original = isLeft ? leftFootPrint : rightFootPrint;
    if (useFootPrintsFromStates && surface.useFootPrints)
        original = isLeft ? surface.leftFootPrint : surface.rightFootPrint;
    if (!original) return;

    RaycastHit hit;
    // Two limits apply: the ray reaches 5 units, and the hit must also be nearer than
    // `maxFootPrintDistance`. With 0.2 there, a foot 0.3 above the ground leaves nothing.
    if (Physics::raycast(origin, raycastDirection, hit, printRayLength, layer, Triggers::ignore) &&
        hit.distance < maxFootPrintDistance)
        createFootPrint(original, isLeft, hit);
}

Ref<Transform> footStepManager::parentForPrint(bool isLeft, Ref<SceneObject> ground)
{
    PrintGround& known = isLeft ? leftPrintGround : rightPrintGround;
    // The carrier is looked up only when this side steps onto another object. Each side remembers
    // its own ground, so feet on two different objects do not overwrite each other's entry.
    if (known.surface != ground) {
        const Ref<parentAssignedSystem> carrier = ground->getComponent<parentAssignedSystem>();
        known = {ground, carrier ? carrier->getAssignedParent()->transform() : nullptr};
    }
    return known.parent ? known.parent : footPrintsParent;
}

void footStepManager::createFootPrint(Ref<SceneObject> original, bool isLeft, const RaycastHit& hit)
{
    const Vec3 position = hit.point + playerManager->transform()->up() * printLift;
    // The print starts with the foot's rotation, and the heading worked out below depends on it.
    const Ref<SceneObject> print = spawn(original, position, (isLeft ? leftFoot : rightFoot)->transform()->rotation());

    Transform& placed = *print->transform();
    placed.setParent(parentForPrint(isLeft, hit.collider->object()));
    // The cross product gives a forward direction that lies in the ground's plane, so the print
    // keeps the foot's heading but follows the slope. On flat ground, right (1, 0, 0) and normal
    // (0, 1, 0) give forward (0, 0, 1).
    placed.setRotation(Quat::lookRotation(Vec3::cross(placed.right(), hit.normal), hit.normal));

    if (vanishFootPrints) {
        if (const Ref<fadeObject> fade = print->getComponent<fadeObject>()) fade->activeVanish(vanishSpeed);
    }
    recordFootPrint(print);
}

void footStepManager::recordFootPrint(Ref<SceneObject> print)
{
    if (usePoolingSystemEnabled) {
        // Nothing caps or times pooled prints, and they come round again: the list must not grow for ever.
        footPrints.removeIf([](Ref<SceneObject> recorded) { return !recorded; });
        // The pool can hand out an object that is already listed, so it is added only if absent.
        footPrints.addOnce(print);
        footPrintsNotEmpty = true;
        return;
    }

    // A print that has faded away still counts toward the cap until it is the oldest.
    footPrints.add(print);
    footPrintsNotEmpty = true;
    // Prints arrive one at a time, so dropping one holds the cap: with 10, the eleventh print
    // removes the first. A cap below 1 counts as no cap.
    if (useFootPrintMaxAmount && footPrintMaxAmount >= 1 && footPrints.size() > footPrintMaxAmount) {
        destroy(footPrints.first());
        footPrints.removeAt(0);
        if (footPrints.empty()) footPrintsNotEmpty = false;
    }
}

void footStepManager::removeExpiredFootPrints()
{
    if (!useFootPrints || !removeFootPrintsInTime || usePoolingSystemEnabled || !footPrintsNotEmpty) return;

    // The timer stands still while no prints lie about, so it measures from the first one. With a
    // limit of 10 seconds, a print made at second 9 goes at second 10 with all the others.
    destroyFootPrintsTimer += Time::delta();
    if (destroyFootPrintsTimer <= timeToRemoveFootPrints) return;

    for (const Ref<SceneObject> print : footPrints) destroy(print);
    footPrints.clear();
    destroyFootPrintsTimer = 0;
    footPrintsNotEmpty = false;
}

void footStepManager::createParticles(footStep::footType side, const footStepsLayer& surface)
{
    const bool surfaceHasOwn = useFootParticlesFromStates && surface.useFootParticles;
    const Ref<SceneObject> original = surfaceHasOwn ? surface.footParticles : footParticles;
    if (!original) return;

    const Ref<SceneObject> foot = side == footStep::footType::left ? leftFoot : rightFoot;
    const Ref<SceneObject> dust =
        spawn(original, foot->transform()->position(), playerManager->transform()->rotation());
    // Unlike a print, dust goes under the general holder and not under the ground's carrier.
    dust->transform()->setParent(footPrintsParent);
}

}
