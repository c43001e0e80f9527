/*
 * Binds one attack template to one weapon and has the weapon copy its attacks into the template or
 * take them from it. Both directions do nothing without a weapon.
 */
#include "melee/armed/meleeWeaponAttackListInfoSocket.h"

#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"

namespace Torvane {

void meleeWeaponAttackListInfoSocket::copyWeaponInfoToTemplate(bool settingInfoOnEditorTime)
{
    if (!mainGrabPhysicalObjectMeleeAttackSystem) return;
    // Must come before the copy: the copy call names no template, so the weapon has to be given
    // this one first.
    mainGrabPhysicalObjectMeleeAttackSystem->setNewMeleeWeaponAttackInfoTemplate(mainMeleeWeaponAttackInfo,
                                                                                 settingInfoOnEditorTime);
    mainGrabPhysicalObjectMeleeAttackSystem->copyWeaponInfoToTemplate(settingInfoOnEditorTime);
}

void meleeWeaponAttackListInfoSocket::copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime)
{
    if (!mainGrabPhysicalObjectMeleeAttackSystem) return;
    // Same order as in the other direction, with the template handed over first.
    mainGrabPhysicalObjectMeleeAttackSystem->setNewMeleeWeaponAttackInfoTemplate(mainMeleeWeaponAttackInfo,
                                                                                 settingInfoOnEditorTime);
    mainGrabPhysicalObjectMeleeAttackSystem->copyTemplateToWeaponAttackInfo(settingInfoOnEditorTime);
}

}
