/*
 * Readies each tutorial's opening sound at start and passes requests by name on to the scene's
 * player component, which must be linked first.
 */
#include "missions/tutorials/tutorialUISystem.h"

#include "missions/tutorials/playerTutorialSystem.h"

namespace Torvane {

void tutorialUISystem::onStart()
{
    for (const auto& tutorial : tutorialInfoList) tutorial->InitializeAudioElements();
}

void tutorialUISystem::activateTutorialByName(std::string tutorialName)
{
    searchPlayerTutorialSystem();
    if (!mainPlayerTutorialSystem) return;

    mainPlayerTutorialSystem->activatingTutorialByNameFromEditor();
    mainPlayerTutorialSystem->activateTutorialByName(std::move(tutorialName));
}

void tutorialUISystem::searchPlayerTutorialSystem()
{
    if (!mainPlayerTutorialSystem) mainPlayerTutorialSystem = findInScene<playerTutorialSystem>();
    // Done for a link made earlier too, so each call sets the way back again.
    if (mainPlayerTutorialSystem) mainPlayerTutorialSystem->setTutorialUISystem(this);
}

}
