/*
 * Takes the weapon a friend is holding, throws it toward the player and may then have the player
 * pick it up. The weapon must be dropped before its body is pushed, and the pickup comes last. If
 * nothing is held, the order ends without a throw.
 */
#include "ai/friends/orders/customOrderBehaviorToBorrowWeapon.h"

#include "ai/brain/findObjectivesSystem.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/events/simpleActionButton.h"
#include "core/utilities/TVN_Utils.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// What `getParableSpeed` gives when no arc reaches the target.
const Vec3 noParableSolution(-1, -1, -1);
/// Speed of the straight throw when no arc reaches the player.
constexpr float fallbackThrowSpeed = 100;

}

void customOrderBehaviorToBorrowWeapon::activateOrder(Ref<Transform> character, Ref<Transform> orderOwner)
{
    if (!orderEnabled || !character || !orderOwner) return;
    const auto components = character->object()->getComponent<playerComponentsManager>();
    if (!components) return;
    const auto brain = components->getFindObjectivesSystem();
    const auto weapons = components->getPlayerWeaponsManager();
    if (!brain || !weapons) return;

    Ref<SceneObject> weapon;
    if (!weapons->weaponsModeActive) {
        if (const auto roster = components->getMeleeWeaponsGrabbedManager())
            if (const auto carried = roster->getCurrentGrabbedObjectTransform()) {
                // Taken before the drop, while the roster still reports the weapon as the one
                // being held.
                weapon = carried->object();
                brain->dropWeapon();
                if (showDebugPrint) Log::info("dropping melee weapon");
            }
    } else if (weapons->isUsingWeapons()) {
        brain->dropWeapon();
        // Read after the drop, so that it refers to the weapon just let go rather than an earlier
        // one.
        weapon = weapons->lastWeaponDroppedObject;
        if (showDebugPrint) Log::info("dropping fire weapon");
    }
    if (!weapon) return;
    if (showDebugPrint) Log::info("weapon dropped located");

    if (const auto body = weapon->getComponent<Rigidbody>()) {
        const Vec3 target = orderOwner->position();
        if (useParableSpeed) {
            const bool objectiveFoundOnRaycast = true, useMaxDistanceWhenNoSurfaceFound = false;
            Vec3 velocity = TVN_Utils::getParableSpeed(body->position(), target, character->forward(), character,
                                                       objectiveFoundOnRaycast, useMaxDistanceWhenNoSurfaceFound, 0);
            // The marker value is not a usable velocity, so the weapon flies straight ahead
            // instead: a friend facing (0, 0, 1) throws at (0, 0, 100). With velocityChange, the
            // weapon's mass makes no difference.
            if (velocity == noParableSolution) velocity = character->forward() * fallbackThrowSpeed;
            body->addForce(velocity, ForceMode::velocityChange);
        } else {
            // Normalizing makes the push independent of distance. For a player 3 units away in x
            // and 4 in z, the direction is (0.6, 0, 0.8), and the default amount of 5 gives (3, 0,
            // 4).
            body->addForce((target - body->position()).normalized() * extraForceAmount, dropForceMode);
        }
    }

    // The throw has already happened, so a busy player, or one without a controller, just misses
    // the direct pickup.
    if (!pickWeaponDirectlyOnPlayer) return;
    const auto playerComponents = orderOwner->object()->getComponent<playerComponentsManager>();
    const auto playerControl = playerComponents ? playerComponents->getPlayerController() : Ref<playerController>();
    if (!playerControl || playerControl->playerIsBusy()) return;
    auto objectToUse = weapon;
    // When the weapon has a child with an action button, that child is what gets used in place of
    // the weapon itself.
    if (const auto button = weapon->getComponentInChildren<simpleActionButton>()) objectToUse = button->object();
    TVN_Utils::useObjectExternally(orderOwner->object(), objectToUse);
}

}
