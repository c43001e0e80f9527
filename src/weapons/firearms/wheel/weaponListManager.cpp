#include "weapons/firearms/wheel/weaponListManager.h"

namespace Torvane {

void weaponListManager::selectWeaponsSlots(bool state) {}
void weaponListManager::setTouchingMenuPanelState(bool state) {}
void weaponListManager::setRightOrLeftWeapon(bool state) {}
void weaponListManager::selectWeapon(const Shared<weaponSlotInfo>& slotInfo) {}
void weaponListManager::updateSlotsInfo() {}
bool weaponListManager::canBeOpened() const
{
    return false;
}
void weaponListManager::changeSlotSize(const Shared<weaponSlotInfo>& slotInfo, bool setRegularSize,
                                       float sizeMultiplier, bool smoothSizeChange)
{}
void weaponListManager::playSound(const Shared<AudioElement>& sound) {}
void weaponListManager::InitializeAudioElements() {}
void weaponListManager::onStart() {}
void weaponListManager::onUpdate() {}
void weaponListManager::followPointer(const Touch& touch) {}
Routine weaponListManager::changeSlotSizeRoutine(Shared<weaponSlotInfo> slotInfo, Vec3 targetScale)
{
    co_return;
}

}
