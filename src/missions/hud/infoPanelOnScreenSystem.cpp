/*
 * Turns trigger enter and exit events into show and hide requests to the panel component of the
 * player who caused them. Bodies that pass the layer and tag filter are kept in playerFoundList,
 * which decides when the trigger is empty and whom a remote hide reaches. Each request goes
 * through enableOrdisablePanelInfoFromPlayer.
 */
#include "missions/hud/infoPanelOnScreenSystem.h"

#include "character/playerComponentsManager.h"
#include "missions/hud/playerInfoPanelOnScreenSystem.h"

namespace Torvane {

void infoPanelOnScreenSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    if (!infoPanelEnabled || !col) return;

    const Ref<SceneObject> body = col->object();
    if (!layermaskToCheck.contains(body->layer()) || !tagsToCheck.contains(Tag(body->tag()))) return;

    if (isEnter) {
        if (!playerFoundList.contains(body)) playerFoundList.add(body);
        currentPlayer = body;
        enableOrdisablePanelInfoFromPlayer(body, true);
        return;
    }

    playerFoundList.remove(body);
    enableOrdisablePanelInfoFromPlayer(body, false);
    // With two players inside, the first to leave loses only his own hint; the second leaves the
    // list empty, and a one-time trigger then switches itself off.
    if (playerFoundList.empty()) {
        currentPlayer = nullptr;
        if (showPanelInfoOnlyFirstTime) disablePanelText();
    }
}

void infoPanelOnScreenSystem::enableOrdisablePanelInfoFromPlayer(Ref<SceneObject> playerToCheck, bool enablePanel)
{
    if (!playerToCheck) return;
    const auto components = playerToCheck->getComponent<playerComponentsManager>();
    if (!components) return;
    const Ref<playerInfoPanelOnScreenSystem> panels = components->getPlayerInfoPanelOnScreenSystem();
    if (!panels) return;

    // Must be set before either call: the player's component files the hint under this point and
    // needs the same one to remove it.
    if (!objectToFollow) objectToFollow = transform();
    if (enablePanel)
        panels->getNewPanelInfo(this);
    else
        panels->disablePanelInfo(objectToFollow);
}

void infoPanelOnScreenSystem::disablePanelText()
{
    hideFromPlayersInside();
    infoPanelEnabled = false;
    object()->setActive(false);
}

void infoPanelOnScreenSystem::disablePanelInfoFromAllPlayersRemotely()
{
    hideFromPlayersInside();
}

void infoPanelOnScreenSystem::hideFromPlayersInside()
{
    for (Ref<SceneObject> body : playerFoundList) enableOrdisablePanelInfoFromPlayer(body, false);
}

}
