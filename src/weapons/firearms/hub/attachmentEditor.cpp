/*
 * Defines the attachment editor calls of playerWeaponsManager with empty bodies: opening,
 * cancelling and button presses return at once and leave the manager's state unchanged.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::editWeaponAttachmentsByCheckingBusyState() {}
void playerWeaponsManager::editWeaponAttachments() {}
void playerWeaponsManager::openOrCloseWeaponAttachmentEditor(bool state, bool disableHUDWhenEditingAttachments) {}
void playerWeaponsManager::cancelWeaponAttachmentEditor(bool disableHUDWhenEditingAttachments) {}
void playerWeaponsManager::checkPressedAttachmentButton(Ref<Button> pressedButton) {}
void playerWeaponsManager::setChangeTypeOfViewState() {}

}
