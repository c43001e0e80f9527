/*
 * Links the canvas to the panel system that switches its screens, and shows or hides its content.
 */
#include "input/touch/inputPanelUISystem.h"

#include "input/showing.h"
#include "input/touch/playerInputPanelSystem.h"

namespace Torvane {

void inputPanelUISystem::searchPlayerInputPanelSystem(Ref<playerInputPanelSystem> newPlayerInputPanelSystem)
{
    setMainPlayerInputPanelSystem(newPlayerInputPanelSystem ? newPlayerInputPanelSystem
                                                            : findInScene<playerInputPanelSystem>());
    // The link back also gives the panel system this canvas's screenActionParent. If no panel
    // system is found, both steps leave the canvas unlinked.
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->setInputPanelUISystem(this);
}

void inputPanelUISystem::setMainPlayerInputPanelSystem(Ref<playerInputPanelSystem> newplayerInputPanelSystem)
{
    mainPlayerInputPanelSystem = newplayerInputPanelSystem;
}

void inputPanelUISystem::setInputPanelGameObjectActiveState(bool state)
{
    showIfPresent(inputPanelGameObject, state);
}

}
