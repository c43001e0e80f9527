/*
 * Opens a timed dodge window and slows down the characters in AIPlayerControllerList. Both ways of
 * asking for a dodge lead to checkState, which applies the time gates, refills the list from the
 * scene unless a character was just handed in, and restarts the window coroutine. The timed end
 * and an early stop both go through closeWindow, so they leave the same state.
 */
#include "melee/abilities/perfectDodgeSystem.h"

#include "character/controller/playerController.h"
#include "character/effects/characterPropertiesSystem.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

void perfectDodgeSystem::activatePerfectDodgeToCharacter(Ref<SceneObject> newCharacter)
{
    if (showDebugPrint) Log::info("perfect dodge to character");
    if (!newCharacter) return;
    const Ref<playerComponentsManager> registry = newCharacter->getComponent<playerComponentsManager>();
    if (!registry) return;
    AIPlayerControllerList.add(registry);
    checkingSingleCharacterActive = true;
    checkState();
}

void perfectDodgeSystem::checkState()
{
    if (showDebugPrint) Log::info("perfect dodge");
    if (!perfectDogdeEnabled) return;
    const float now = Time::now();
    // With the last dodge at 10 and its window still open, one at 10.3 is ignored and one at 10.6
    // goes on to the cooldown test.
    if (perfectDodgeActive && now < lastTimePerfectDodgeActive + 0.5f) return;
    if (useCoolDown && now < lastTimePerfectDodgeActive + coolDownAmount) return;
    lastTimePerfectDodgeActive = now;

    if (!checkingSingleCharacterActive) {
        AIPlayerControllerList.clear();
        for (const Ref<playerComponentsManager>& registry : findAllInScene<playerComponentsManager>())
            if (!AIPlayerControllerList.contains(registry)) AIPlayerControllerList.add(registry);
    }
    checkingSingleCharacterActive = false;

    // Runs backwards because removeAt shifts the later entries, which have been visited already.
    for (int index = AIPlayerControllerList.size() - 1; index >= 0; --index) {
        const Ref<playerComponentsManager> registry = AIPlayerControllerList[index];
        if (!registry) {
            AIPlayerControllerList.removeAt(index);
            continue;
        }
        if (const Ref<characterPropertiesSystem> properties = registry->getCharacterPropertiesSystem())
            properties->activateStateAffected(characterStateAffectedName, slowDownSpeedDurationOnCharacters,
                                              slowDownSpeedOnCharacters);
    }

    if (activateSlowDownOnMainPlayer && mainPlayerController) {
        mainPlayerController->setNewAnimSpeedMultiplierDuringXTime(slowDownSpeedDurationOnPlayer);
        mainPlayerController->setReducedVelocity(slowDownSpeedOnPlayer);
    }

    // An open window is closed first, so listeners get its disabled event before the next enabled
    // one.
    stopActivatePerfectDodgeCoroutine();
    restart(perfectDodgeRoutine, perfectDodgeCoroutine());
}

void perfectDodgeSystem::stopActivatePerfectDodgeCoroutine()
{
    stopRoutine(perfectDodgeRoutine);
    if (perfectDodgeActive) closeWindow();
}

void perfectDodgeSystem::closeWindow()
{
    if (useEventsOnStateChange) eventOnPerfectDodgeDisabled();
    perfectDodgeActive = false;
}

Routine perfectDodgeSystem::perfectDodgeCoroutine()
{
    perfectDodgeActive = true;
    if (useEventsOnStateChange) eventOnPerfectDodgeEnabled();
    co_await Wait::seconds(slowDownSpeedDurationOnCharacters);
    closeWindow();
}

}
