/*
 * Turns a designer's event into a tutorial request. The enabled flag is checked first, then the
 * scene is searched anew on each call, and a scene without the component gets a warning.
 */
#include "missions/tutorials/tutorialActivatorSystem.h"

#include "missions/tutorials/playerTutorialSystem.h"

namespace Torvane {

void tutorialActivatorSystem::activateTutorial(Ref<SceneObject> newPlayer)
{
    if (!tutorialEnabled) return;

    const Ref<playerTutorialSystem> tutorials = findInScene<playerTutorialSystem>();
    if (!tutorials) {
        Log::warning("WARNING: no tutorial system has been found in the scene, make sure to drop the tutorial system "
                     "prefab into it");
        return;
    }
    tutorials->activateTutorialByName(extraString.empty() ? tutorialName : tutorialName + " " + extraString);
}

}
