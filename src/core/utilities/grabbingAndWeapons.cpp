/*
 * Lets other code make a character drop, grab, stow or draw what it holds, and show or hide its
 * weapons. Grabbing goes through the grabObjects component on the character, which also leads to
 * the melee component; mesh and firearm calls use the registry instead. Requests that don't fit
 * the current state, such as drawing a melee weapon with full hands, are ignored.
 */
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/internal/characterPart.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// The melee component of a character that holds nothing.
Ref<grabbedObjectMeleeAttackSystem> meleeIfEmptyHanded(Ref<SceneObject> character)
{
    const auto grab = componentOf<grabObjects>(character);
    // Null covers three cases: no grab component, something already in hand, or no melee component
    // set.
    return grab && !grab->isGrabbedObject() ? grab->mainGrabbedObjectMeleeAttackSystem : nullptr;
}

}

// Grabbing

void TVN_Utils::checkDropObject(Ref<SceneObject> objectToDrop)
{
    // The object itself knows its holder, so the caller needn't. An object without this state is
    // taken as not held, and nothing happens.
    if (const auto state = componentOf<grabbedObjectState>(objectToDrop))
        dropObject(state->currentHolder, objectToDrop);
}

void TVN_Utils::dropObject(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToDrop)
{
    if (const auto grab = componentOf<grabObjects>(currentPlayer)) grab->checkIfDropObject(objectToDrop);
}

void TVN_Utils::dropObject(Ref<SceneObject> currentPlayer)
{
    if (const auto grab = componentOf<grabObjects>(currentPlayer)) grab->checkIfDropObject();
}

bool TVN_Utils::checkIfObjectCanBePlaced(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToDrop)
{
    const auto grab = componentOf<grabObjects>(currentPlayer);
    // A character without a grab component gets true, since there is nothing to forbid the
    // placing.
    return !grab || grab->checkIfObjectCanBePlaced(objectToDrop);
}

void TVN_Utils::dropObjectIfNotGrabbedPhysically(Ref<SceneObject> currentPlayer, bool dropIfGrabbedPhysicallyWithIK)
{
    const auto grab = componentOf<grabObjects>(currentPlayer);
    if (!grab) return;

    // An object not carried physically is dropped whatever the flag says. One carried physically
    // is dropped only if it uses IK and the caller allows it, so without IK it stays in hand even
    // when the flag is true.
    if (!grab->carryingPhysicalObject || (grab->IKSystemEnabledOnCurrentGrabbedObject && dropIfGrabbedPhysicallyWithIK))
        grab->checkIfDropObject();
}

void TVN_Utils::checkIfKeepGrabbedObjectDuringAction(Ref<SceneObject> currentPlayer,
                                                     bool keepGrabbedObjectOnActionIfNotDropped, bool keepGrabbedObject)
{
    const auto grab = componentOf<grabObjects>(currentPlayer);
    // The second parameter decides whether anything happens at all; the third is just the value
    // passed on.
    if (grab && grab->isGrabbedObject() && keepGrabbedObjectOnActionIfNotDropped)
        grab->keepOrCarryGrabbebObject(keepGrabbedObject);
}

void TVN_Utils::disableKeepGrabbedObjectStateAfterAction(Ref<SceneObject> currentPlayer)
{
    // True lets the call through and false ends the keeping, so this undoes an earlier call that
    // kept the object.
    const bool keepGrabbedObjectOnActionIfNotDropped = true, keepGrabbedObject = false;
    checkIfKeepGrabbedObjectDuringAction(currentPlayer, keepGrabbedObjectOnActionIfNotDropped, keepGrabbedObject);
}

void TVN_Utils::grabPhysicalObjectExternally(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToGrab)
{
    const auto grab = componentOf<grabObjects>(currentPlayer);
    // A character with something in hand keeps it; the new object doesn't replace it.
    if (grab && !grab->isGrabbedObject()) grab->grabPhysicalObjectExternally(objectToGrab);
}

// Melee weapons

void TVN_Utils::keepMeleeWeaponGrabbed(Ref<SceneObject> currentPlayer)
{
    const auto grab = componentOf<grabObjects>(currentPlayer);
    if (!grab || !grab->isGrabbedObject()) return;

    if (const auto melee = grab->mainGrabbedObjectMeleeAttackSystem) melee->drawOrKeepMeleeWeapon();
    // Asks again because stowing the weapon may already have emptied the hands. Whatever is still
    // held, such as an object that isn't a melee weapon, is dropped.
    if (grab->isGrabbedObject()) grab->checkIfDropObject();
}

void TVN_Utils::drawMeleeWeaponGrabbed(Ref<SceneObject> currentPlayer)
{
    if (const auto melee = meleeIfEmptyHanded(currentPlayer)) melee->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
}

void TVN_Utils::drawMeleeWeaponGrabbedCheckingAnimationDelay(Ref<SceneObject> currentPlayer)
{
    if (const auto melee = meleeIfEmptyHanded(currentPlayer)) melee->drawMeleeWeaponGrabbedCheckingAnimationDelay();
}

void TVN_Utils::enableOrDisableMeleeWeaponMeshActiveState(Ref<SceneObject> currentPlayer, bool state)
{
    const auto melee = characterPart(currentPlayer, &playerComponentsManager::mainGrabbedObjectMeleeAttackSystem);
    // The mesh is touched only while the melee component is carrying something, so a call with
    // empty hands changes nothing.
    if (melee && melee->carryingObject) melee->enableOrDisableWeaponMeshActiveState(state);
}

Ref<weaponObjectInfo> TVN_Utils::getMeleeWeaponObjectInfo(std::string weaponName,
                                                          Ref<meleeWeaponsGrabbedManager> manager)
{
    return manager ? manager->getWeaponGrabbedByName(weaponName) : nullptr;
}

// Firearms

void TVN_Utils::enableOrDisableFireWeaponMeshActiveState(Ref<SceneObject> currentPlayer, bool state)
{
    const auto weapons = characterPart(currentPlayer, &playerComponentsManager::mainPlayerWeaponsManager);
    if (weapons && weapons->isUsingWeapons()) weapons->enableOrDisableCurrentWeaponsMesh(state);
}

bool TVN_Utils::enableOrDisableIKOnWeaponsDuringAction(Ref<SceneObject> currentPlayer, bool state)
{
    const auto weapons = characterPart(currentPlayer, &playerComponentsManager::mainPlayerWeaponsManager);
    // Turning IK off needs a carried weapon, but turning it back on doesn't, so it can be restored
    // even if the weapon was put away during the action.
    if (!weapons || (!state && !weapons->isPlayerCarringWeapon())) return false;

    weapons->enableOrDisableIKOnWeaponsDuringAction(state);
    // True means that IK was turned off by this call, which tells the caller to turn it on again
    // later. Turning it on returns false, as does a call that did nothing.
    return !state;
}

}
