#include "inventory/durability/durabilityInfo.h"
namespace Torvane {
void durabilityInfo::initializeDurabilityValue(float newAmount) {}
void durabilityInfo::repairObjectFully() {}
void durabilityInfo::breakFullDurability() {}
void durabilityInfo::addOrRemoveDurabilityAmountToObjectByName(float newAmount, bool setAmountAsCurrentValue) {}
void durabilityInfo::updateDurabilityAmountState() {}
void durabilityInfo::setFullDurabilityState() {}
void durabilityInfo::setInvulnerabilityActiveState(bool state) {}
void durabilityInfo::activateDurabilityRegeneration() {}
void durabilityInfo::stopUpdateRegenerationCoroutine() {}
void durabilityInfo::stopUpdateRegenerationAfterDelayCoroutine() {}
bool durabilityInfo::findCharacter()
{
    return {};
}
void durabilityInfo::updateDurabilityAmountStateOnBase() {}
void durabilityInfo::setFullDurabilityStateOnBase() {}
void durabilityInfo::sendDurabilityToInventory(float amount) {}
void durabilityInfoOnFireWeapons::getMainCharacterGameObject() {}
void durabilityInfoOnMeleeShields::getMainCharacterGameObject() {}
void durabilityInfoOnMeleeWeapons::getMainCharacterGameObject() {}
}
