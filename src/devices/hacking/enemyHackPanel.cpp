/*
 * Turns one on/off call into starting or stopping the hack terminal, and passes its results on to
 * designer events.
 */
#include "devices/hacking/enemyHackPanel.h"

#include "devices/hacking/hackTerminal.h"

namespace Torvane {

void enemyHackPanel::onStart()
{
    if (!hackTerinalManager && hackPanel) hackTerinalManager = hackPanel->getComponent<hackTerminal>();
}

void enemyHackPanel::activateHackPanel(bool state)
{
    usingDevice = state;
    if (state) {
        // Fires before the terminal starts, so listeners run ahead of the hack.
        if (startHackFunction.hasListeners()) startHackFunction();
        if (hackTerinalManager) hackTerinalManager->activeHack();
    } else if (hackTerinalManager) {
        hackTerinalManager->stopHacking();
    }
}

void enemyHackPanel::setCorrectlyHackedState()
{
    if (correctHackedlyFunction.hasListeners()) correctHackedlyFunction();
}

void enemyHackPanel::setIncorrectlyHackedState()
{
    if (incorrectlyHackedFunction.hasListeners()) incorrectlyHackedFunction();
}

void enemyHackPanel::disablePanelHack()
{
    // Captures the terminal's handle, not this panel, and tests it again when the second is over.
    callAfter(1, [panel = hackTerinalManager] {
        if (panel) panel->moveHackTerminal(false);
    });
}

}
