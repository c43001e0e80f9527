/*
 * Passes the up axis of a transform to the gravity of a tagged character that enters the trigger,
 * and tells the same gravity when it leaves, both events sharing one path and told apart by
 * `isEnter`.
 */
#include "grab_gravity/gravity/updateCharacterGravityTriggerSystem.h"

#include "grab_gravity/gravity/gravitySystem.h"

namespace Torvane {

void updateCharacterGravityTriggerSystem::onTriggerEnter(Ref<Collider> other)
{
    checkCollider(other, true);
}

void updateCharacterGravityTriggerSystem::onTriggerExit(Ref<Collider> other)
{
    checkCollider(other, false);
}

void updateCharacterGravityTriggerSystem::checkCollider(Ref<Collider> other, bool isEnter)
{
    if (updateGravityEnabled && other && !other->isTrigger()) checkObjectOnGravitySystem(other->object(), isEnter);
}

void updateCharacterGravityTriggerSystem::checkObjectOnGravitySystem(Ref<SceneObject> objectToCheck, bool isEnter)
{
    if (!objectToCheck || !objectToCheck->hasTag(playerTag)) return;
    const auto gravity = objectToCheck->getComponent<gravitySystem>();
    if (!gravity) return;

    // The fallback is stored in the field, so later calls use the same transform.
    if (!gravityDirectionTransform) gravityDirectionTransform = transform();
    const Vec3 up = gravityDirectionTransform->up();
    // The limit itself still passes: with 30 degrees, a character 30 off is accepted and one 31
    // off is left alone.
    if (ignoreUpdateGravityIfCharacterHasDifferentDirection && gravity->getCurrentNormal() != up &&
        Vec3::angle(gravity->getCurrentNormal(), up) > maxGravityAngleDifference)
        return;

    gravity->setUpdateCurrentNormalByExternalTransformState(isEnter, gravityDirectionTransform,
                                                            ignoreRecalculateSurface);
}

}
