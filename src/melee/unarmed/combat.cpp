#include "melee/unarmed/closeCombatSystem.h"

namespace Torvane {

void closeCombatSystem::onStart() {}
void closeCombatSystem::onUpdate() {}
void closeCombatSystem::setCurrentPlayerMode(bool state) {}
void closeCombatSystem::inputAttack(std::string attackName) {}
void closeCombatSystem::useAttack(std::string attackName) {}
bool closeCombatSystem::canActivateAttack() const
{
    return false;
}
Shared<closeCombatSystem::combatTypeInfo> closeCombatSystem::getCombatTypeInfoByName(std::string_view comboName) const
{
    return {};
}
bool closeCombatSystem::canUseCombat() const
{
    return false;
}
bool closeCombatSystem::canUseInput() const
{
    return false;
}
void closeCombatSystem::activateAttackWithoutCombatActive(std::string attackName) {}
void closeCombatSystem::disableCombatModeActivatedTemporallyValues() {}
void closeCombatSystem::setAttackStartState(std::string attackName) {}
void closeCombatSystem::setAttackEndState(std::string attackName) {}
void closeCombatSystem::stopAllAttacks() {}
void closeCombatSystem::disableCombat() {}
void closeCombatSystem::resetAttacksIndex(int combatTypeIndexToIgnore) {}
void closeCombatSystem::checkLookAtTargetActiveState() {}
void closeCombatSystem::checkLookAtTargetDeactivateState() {}
void closeCombatSystem::setMoveInputPausedState(bool state) {}
void closeCombatSystem::setRootMotionState(bool state) {}
void closeCombatSystem::setHeadTrackState(bool state) {}
void closeCombatSystem::setHeadTrackLookInOppositeDirection(bool state) {}
void closeCombatSystem::checkKeepCameraRotationToHeadOnFullBodyAwareness(bool state) {}
void closeCombatSystem::disablePlayerGravityDuringAttack(bool state) {}
void closeCombatSystem::resetAttackIDAnimatorID() {}
void closeCombatSystem::resetAttackIdOnAnimator() {}
void closeCombatSystem::stopResetAttackIdOnAnimator() {}
void closeCombatSystem::callEventWithDelay(const Shared<combatAttackInfo>& attack, bool playAtStart) {}
void closeCombatSystem::checkEventsOnStateChange(bool state) {}
int closeCombatSystem::findCombo(std::string_view comboName, bool onAir) const
{
    return -1;
}
closeCombatSystem::attackPlace closeCombatSystem::findAttack(std::string_view attackName) const
{
    return {};
}
bool closeCombatSystem::comboChangeCancelled(std::string_view comboName)
{
    return false;
}
void closeCombatSystem::startAttack(const Shared<combatAttackInfo>& attack) {}
void closeCombatSystem::undoAttackMovementSettings() {}
Routine closeCombatSystem::resetAttackIdRoutine()
{
    co_return;
}
Routine closeCombatSystem::delayedAttackEvent(Shared<combatAttackInfo> attack, bool playAtStart)
{
    co_return;
}

void closeCombatSystem::changeCollidersState(bool state, colliderPlace place, int combatTypeIndex, int attackIndex) {}
void closeCombatSystem::enableOrDisableCloseCombatTriggers(bool state) {}
void closeCombatSystem::enableOrDisableTriggers(bool value) {}
void closeCombatSystem::setCollidersExtraDamageValue(float extraDamageValue) {}
void closeCombatSystem::checkEventInfoList(const Shared<combatAttackInfo>& attack) {}
void closeCombatSystem::stopCheckEventInfoList() {}
void closeCombatSystem::stopActivateDamageTriggerCoroutine() {}
void closeCombatSystem::setNewParentForDamageTriggers(Ref<Transform> newParent) {}
void closeCombatSystem::setOriginalParentForDamageTriggers() {}
Routine closeCombatSystem::activateDamageTriggerCoroutine(int combatTypeIndex, int attackIndex)
{
    co_return;
}
Routine closeCombatSystem::eventInfoListCoroutine(Shared<combatAttackInfo> attack)
{
    co_return;
}
void closeCombatSystem::switchLimbTrigger(const combatAttackInfo& attack, const damageTriggerActiveInfo& entry,
                                          int limbIndex)
{}
void closeCombatSystem::setLimbReactionPermission(const combatAttackInfo& attack, hitCombat& trigger) const {}

void closeCombatSystem::setDamageDetectedOnTriggerById(int triggerId) {}
void closeCombatSystem::setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected) {}
void closeCombatSystem::checkEventOnDamage(int combatTypeIndex, int attackIndex, Ref<SceneObject> objectDetected,
                                           int combatLimbID)
{}
void closeCombatSystem::checkSurfaceFoundOnAttack(bool surfaceLocated, Ref<SceneObject> lastSurfaceDetected,
                                                  int combatLimbID)
{}
void closeCombatSystem::checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated,
                                                           Vec3 attackPosition, Vec3 attackNormal,
                                                           bool ignoreBounceEvent)
{}

void closeCombatSystem::inputSetBlockState(bool state) {}
void closeCombatSystem::setBlockStateWithoutInputCheck(bool state) {}
void closeCombatSystem::setBlockActiveState(bool state) {}
void closeCombatSystem::disableBlockState() {}
void closeCombatSystem::disableBlockStateInProcess() {}
void closeCombatSystem::checkIfBlockActive() {}
void closeCombatSystem::checkIfBlockInputIsCurrentlyInUse() {}
void closeCombatSystem::setBlockDamageProtectionValue(bool reduced) {}
void closeCombatSystem::checkOnAttackBlocked() {}
void closeCombatSystem::checkOnAttackBlockedPerfectly() {}
void closeCombatSystem::checkEventsOnBlockDamage(bool state) {}
void closeCombatSystem::disableMeleeAttackInputPausedStateWithDuration(float pauseDuration) {}
void closeCombatSystem::stopDisableMeleeAttackInputPausedStateWithDurationCoroutine() {}
void closeCombatSystem::disableBlockInputPausedStateWithDuration(float pauseDuration) {}
void closeCombatSystem::stopDisableBlockInputPausedStateWithDurationCoroutine() {}
Routine closeCombatSystem::attackInputPauseRoutine(float pauseDuration)
{
    co_return;
}
Routine closeCombatSystem::blockInputPauseRoutine(float pauseDuration)
{
    co_return;
}

void closeCombatSystem::assignBasicCombatTriggers() {}
void closeCombatSystem::addCombatPlace(std::string limbName, float hitDamage, Ref<SceneObject> limb,
                                       colliderPlace limbType)
{}
void closeCombatSystem::udpateHitCombatInfo() {}
void closeCombatSystem::removeLimbParts() {}
void closeCombatSystem::setCustomIgnoreTagsForCharacterFromEditor() {}

}
