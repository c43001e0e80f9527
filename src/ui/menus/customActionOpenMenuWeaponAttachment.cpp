/*
 * Opens or closes the weapon attachment editor through the player's weapons manager, which has one
 * call that toggles it both ways, and sets the flags around that call to match.
 */
#include "ui/menus/customActionOpenMenuWeaponAttachment.h"

#include "character/playerComponentsManager.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// Without a carried weapon this returns before any flag changes.
void customActionOpenMenuWeaponAttachment::openOrCloseMenu(bool state, Ref<SceneObject> currentPlayer)
{
    if (!customActionEnabled || !currentPlayer) return;

    const auto registry = currentPlayer->getComponent<playerComponentsManager>();
    if (!registry) return;
    const Ref<playerWeaponsManager> weapons = registry->mainPlayerWeaponsManager;
    if (!weapons || !weapons->isPlayerCarringWeapon()) return;

    // The editor is toggled while the flags are set: they let it work while the player uses this device.
    if (!state) weapons->editWeaponAttachmentsByCheckingBusyState();

    // Closing clears the flags after the toggle, opening sets them before it.
    weapons->openWeaponAttachmentsMenuPaused = state;
    weapons->ignoreCheckUsingDevicesOnWeaponAttachmentsActive = state;
    if (const auto deviceUser = registry->mainUsingDevicesSystem) {
        deviceUser->ignoreIfPlayerMenuActiveState = state;
        deviceUser->ignoreIfUsingDeviceActiveState = state;
    }

    if (state) weapons->editWeaponAttachmentsByCheckingBusyState();
}

}
