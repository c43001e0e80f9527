/*
 * Finds named mount points on a character's body, and passes the gravity of the surface below a
 * player on to another object. Mount points are reached through the character's registry, gravity
 * through the player's own component.
 */
#include "character/body/bodyMountPointsSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/internal/characterPart.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/gravity/gravitySystem.h"

namespace Torvane {

Ref<Transform> TVN_Utils::getMountPointTransformByName(std::string_view mountPointName,
                                                       Ref<Transform> characterTransform)
{
    const auto mountPoints = characterPart(characterTransform, &playerComponentsManager::mainBodyMountPointsSystem);
    // A null result can mean that the character has no mount point system, so callers must check
    // it before use.
    return mountPoints ? mountPoints->getMountPointTransformByName(mountPointName) : nullptr;
}

Ref<Transform> TVN_Utils::getHumanoBoneMountPointTransformByName(std::string_view mountPointName,
                                                                 Ref<Transform> characterTransform)
{
    const auto mountPoints = characterPart(characterTransform, &playerComponentsManager::mainBodyMountPointsSystem);
    return mountPoints ? mountPoints->getHumanoBoneMountPointTransformByName(mountPointName) : nullptr;
}

void TVN_Utils::setGravityValueOnObjectFromPlayerValues(Ref<artificialObjectGravity> newArtificialObjectGravity,
                                                        Ref<SceneObject> currentPlayer,
                                                        float gravityForceForCircumnavigationOnProjectile)
{
    const auto gravity = componentOf<gravitySystem>(currentPlayer);
    if (!gravity || !newArtificialObjectGravity) return;
    // Both tests are needed: the flag says that a surface was found, and the surface reference is
    // dereferenced below. If either fails, the object keeps the gravity settings it had.
    if (!gravity->circumnavigableSurfaceFound || !gravity->currentSurfaceBelowPlayer) return;

    // The centre point is the surface's transform, not the player's, so the object doesn't depend
    // on where the player goes next.
    newArtificialObjectGravity->setUseCenterPointActiveState(true, gravity->currentSurfaceBelowPlayer->transform());
    newArtificialObjectGravity->setGravityForceValue(false, gravityForceForCircumnavigationOnProjectile);
}

}
