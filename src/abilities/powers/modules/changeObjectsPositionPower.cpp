/*
 * Swaps two places in one call: it finds a movable target, notes both positions, moves both out of
 * the way, looks for ground at each place and then puts each one where the other stood.
 */
#include "abilities/powers/modules/changeObjectsPositionPower.h"

#include "abilities/powers/otherPowers.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/gravity/gravitySystem.h"

namespace Torvane {

namespace {

/// Out of the way of the ground rays while the new places are found.
const Vec3 targetParking{100, 100, 100};

}

void changeObjectsPositionPower::activatePower()
{
    if (!powerEnabled || !mainCameraTransform || !playerTransform) return;
    if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, Math::infinity, layer))
        return;
    if (hit.collider->isTrigger()) return;
    if (powersManager) powersManager->createShootParticles();

    Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(hit.collider->object());
    // A loose object counts only if the collider that was hit has the body on its own object.
    if (!target && hit.collider->object()->getComponent<Rigidbody>()) target = hit.collider->object();
    if (!target) return;

    const auto targetTransform = target->transform();
    const Vec3 targetPosition = targetTransform->position();
    const Vec3 playerPosition = playerTransform->position();
    targetTransform->setPosition(targetParking);
    playerTransform->setPosition(Vec3::zero);

    const Vec3 down = -(gravityManager ? gravityManager->getCurrentNormal() : Vec3::up);
    const Vec3 up = playerTransform->up();
    RaycastHit ground;
    // Both rays run before either one is put back, so neither can land on the other. Without
    // ground below, the old position is used as it is.
    const Vec3 playerPlace =
        Physics::raycast(targetPosition, down, ground, Math::infinity, groundLayer) ? ground.point : targetPosition;
    // Starts one unit above the character's old place, so that a position level with the floor
    // still finds it. With the floor at height 0, the target ends up at 1.
    const Vec3 targetPlace = Physics::raycast(playerPosition + up, down, ground, Math::infinity, groundLayer)
                                 ? ground.point + up
                                 : playerPosition;

    targetTransform->setPosition(targetPlace);
    playerTransform->setPosition(playerPlace);
    if (playerCameraTransform) playerCameraTransform->setPosition(playerPlace);
}

}
