/*
 * Runs a routine that checks the character after every physics step and fires the event once for
 * each spell without weapons. A change from armed to unarmed stamps the time, and the event
 * follows when the minimum has passed; taking up a weapon rearms it. Starting always ends the
 * earlier watch first, so two routines never run side by side.
 */
#include "core/objects/checkIfCharacterUsingWeaponsToChangeMode.h"

#include "character/controller/playerController.h"

namespace Torvane {

void checkIfCharacterUsingWeaponsToChangeMode::onStart()
{
    if (checkStateAtStartEnabled) activateCheck();
}

void checkIfCharacterUsingWeaponsToChangeMode::onDisable()
{
    // This skips stopCheck(), which does nothing while checkStateEnabled is off, so the watch ends
    // with the component whatever that setting is.
    stopWatching();
}

void checkIfCharacterUsingWeaponsToChangeMode::activateCheck()
{
    if (!checkStateEnabled) return;

    stopWatching();
    mainUpdateCoroutine = startRoutine(checkEveryStep());
    coroutineActive = true;
    if (showDebugPrint) Log::info("activate check weapons state coroutine");
}

void checkIfCharacterUsingWeaponsToChangeMode::stopCheck()
{
    if (!checkStateEnabled) return;

    stopWatching();
    if (showDebugPrint) Log::info("deactivate check weapons state coroutine");
}

void checkIfCharacterUsingWeaponsToChangeMode::stopWatching()
{
    if (!coroutineActive) return;

    stopRoutine(mainUpdateCoroutine);
    carryingWeapons = false;
    carryingWeaponsResult = false;
    notCarryingWeaponsEventCalled = false;
    coroutineActive = false;
}

Routine checkIfCharacterUsingWeaponsToChangeMode::checkEveryStep()
{
    while (true) {
        co_await Wait::physicsStep();
        updateCheck();
    }
}

bool checkIfCharacterUsingWeaponsToChangeMode::isCarryingWeapons() const
{
    const playerController& character = *mainPlayerController;
    // With the aiming setting on, a firearm that is not aimed does not end the test; the
    // conditions below can still count as carrying.
    if (character.isPlayerUsingWeapons() && (!checkStateIfNotAimingFireWeapons || character.isPlayerAiming()))
        return true;
    if (character.playerUsingMeleeWeapons && !checkStateIfNotUsingMeleeAttack) return true;
    // A thrown melee weapon or a running action counts whatever the settings are.
    return character.playerMeleeWeaponThrown || character.actionActive;
}

void checkIfCharacterUsingWeaponsToChangeMode::updateCheck()
{
    if (!mainPlayerController) return;

    carryingWeapons = isCarryingWeapons();
    // The very first check must enter here even when unarmed. Its result equals the initial false,
    // and without firstTimeCheck the time would stay unstamped.
    if (carryingWeapons != carryingWeaponsResult || !firstTimeCheck) {
        carryingWeaponsResult = carryingWeapons;
        firstTimeCheck = true;
        if (carryingWeapons)
            notCarryingWeaponsEventCalled = false;
        else
            lastTimeNotCarryingWeapons = Time::now();
    }

    if (carryingWeapons || notCarryingWeaponsEventCalled) return;
    // With a minimum of 2 and weapons put away at 10 s, the event comes at the first step after 12
    // s. With a minimum of 0 the step that stamps the time still returns here, and a later one
    // fires.
    if (Time::now() <= lastTimeNotCarryingWeapons + minTimeToCallEventsOnNoCarryingWeapons) return;

    // Marked first: a listener may stop the watch, which rearms it.
    notCarryingWeaponsEventCalled = true;
    eventOnNotCarryingWeapons();
    if (showDebugPrint) Log::info("not carrying weapon enough time, calling event");
}

}
