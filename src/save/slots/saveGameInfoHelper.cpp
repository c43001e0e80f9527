/*
 * Raises the home menu's events according to the saves found, and keeps a slot number in the
 * preferences until it is withdrawn.
 */
#include "save/slots/saveGameInfoHelper.h"

#include "core/startup/handOverKeys.h"
#include "save/slots/saveGameSystem.h"

namespace Torvane {

void saveGameInfoHelper::onStart()
{
    if (!checkSaveStateOnStartEnabled) return;

    eventOnHomeMenuOpened();
    if (!mainSaveGameSystem) {
        Log::warning("WARNING: the home menu's save helper has no save system linked");
        eventOnGameSavesNotLocated();
        return;
    }
    // Called here because this onStart may run before the save system's own, and the index cannot
    // be read until its path and name are set.
    mainSaveGameSystem->startGameSystem();
    if (mainSaveGameSystem->isThereSaveSlotsLoaded())
        eventOnGameSavesLocated();
    else
        eventOnGameSavesNotLocated();
}

void saveGameInfoHelper::storeSaveNumberOnPlayerPrefs(int value)
{
    Preferences::setInt(handOverKeys::saveNumber, value);
    currentSaveNumberOnPlayerPrefs = value;
    Preferences::setInt(handOverKeys::deleteAfterStart, 1);
}

void saveGameInfoHelper::removeSaveNumberOnPlayerPrefs()
{
    // Removes only its own entry: after storing 2, a 5 found there was written by something else
    // and stays.
    if (currentSaveNumberOnPlayerPrefs == -1 || !Preferences::has(handOverKeys::saveNumber)) return;
    if (Preferences::getInt(handOverKeys::saveNumber) != currentSaveNumberOnPlayerPrefs) return;

    Preferences::remove(handOverKeys::saveNumber);
    currentSaveNumberOnPlayerPrefs = -1;
    Preferences::remove(handOverKeys::deleteAfterStart);
}

}
