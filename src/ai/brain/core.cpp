#include "ai/brain/findObjectivesSystem.h"
namespace Torvane {
void findObjectivesSystem::pauseAction(bool state) { }
void findObjectivesSystem::setBehaviorStatesPausedState(bool state) { }
bool findObjectivesSystem::isAIBehaviorAttackInProcess() { return false; }
void findObjectivesSystem::setWaitToActivateAttackActiveState(bool state) { }
void findObjectivesSystem::setUseRandomWalkEnabledState(bool state) { }
void findObjectivesSystem::setOriginalUseRandomWalkEnabledState() { }
void findObjectivesSystem::setDrawOrHolsterWeaponState(bool state) { }
void findObjectivesSystem::updateWeaponsAvailableValue() { }
void findObjectivesSystem::checkNoWeaponsAvailableState() { }
void findObjectivesSystem::setUseAbilitiesBehaviorState(bool state) { }
bool findObjectivesSystem::isActionActive() const { return false; }
bool findObjectivesSystem::isAIOnGround() const { return false; }
float findObjectivesSystem::getRemainingDistanceToTarget() const { return 0; }
void findObjectivesSystem::setJumpPower(float value) { }
void findObjectivesSystem::setOriginalJumpPower() { }
void findObjectivesSystem::activateJumpExternally(float jumpDistance) { }
void findObjectivesSystem::setPauseTargetDetectionOnTriggerDuration(float duration) { }
void findObjectivesSystem::forceFovTriggerToDetectAnythingAround() { }
void findObjectivesSystem::setRayCastPositionOffsetValue(float offset) { }
void findObjectivesSystem::setOriginalRayCastPositionOffsetValue() { }
void findObjectivesSystem::enableOrDisable2_5ModeOnAI(bool state) { }
void findObjectivesSystem::enableOrDisable2_5ModeOnAIWithPivotPositionValues(bool state, Vec3 pivotPosition, bool moveInXAxis) { }
Vec3 findObjectivesSystem::clampPositionTo2_5dMode(Vec3 position) const { return {}; }
void findObjectivesSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter) { }
void findObjectivesSystem::checkObject(Ref<SceneObject> objectToCheck) { }
void findObjectivesSystem::setObjectOutOfRange(Ref<SceneObject> objectToCheck) { }
bool findObjectivesSystem::checkCharacterFaction(Ref<SceneObject> character, bool damageReceived) { return false; }
void findObjectivesSystem::enemyDetected(Ref<SceneObject> col) { }
void findObjectivesSystem::enemyAlert(Ref<SceneObject> target) { }
void findObjectivesSystem::checkShootOrigin(Ref<SceneObject> attacker) { }
void findObjectivesSystem::checkSuspect(Ref<SceneObject> currentSuspect) { }
void findObjectivesSystem::cancelCheckSuspect(Ref<SceneObject> currentSuspect) { }
bool findObjectivesSystem::canCheckSuspect(int suspectLayer) const { return false; }
bool findObjectivesSystem::checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect) { return false; }
bool findObjectivesSystem::checkIfTargetVisible(float raycastDistance) { return false; }
void findObjectivesSystem::checkPossibleThreatValues(Ref<SceneObject> currentSuspect) { }
void findObjectivesSystem::cancelCheckPossibleThreatValues(Ref<SceneObject> currentSuspect) { }
void findObjectivesSystem::checkCurrentThreat() { }
void findObjectivesSystem::resetCheckThreatValues() { }
void findObjectivesSystem::checkNoisePosition(Vec3 noisePosition, float noiseDecibels, bool forceNoiseDetection, int noiseID) { }
Vec3 findObjectivesSystem::getPositionFromRaycastAll(Vec3 originPosition, bool useMaxDistance, float maxDistanceToCheck) { return {}; }
void findObjectivesSystem::resetCheckingNoiseState() { }
void findObjectivesSystem::alertAIFactionFromTargetToAttack(Ref<SceneObject> newTarget) { }
void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayer() { }
void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayerOnDeath() { }
void findObjectivesSystem::addEnemy(Ref<SceneObject> enemyToAdd) { }
void findObjectivesSystem::removeEnemy(Ref<SceneObject> enemyToRemove) { }
void findObjectivesSystem::addNotEnemey(Ref<SceneObject> notEnemy) { }
void findObjectivesSystem::removeNotEnemy(Ref<SceneObject> notEnemy) { }
void findObjectivesSystem::closestTarget() { }
void findObjectivesSystem::targetAdquired() { }
void findObjectivesSystem::removeTargetInfo() { }
void findObjectivesSystem::checkCharactersAroundAI() { }
void findObjectivesSystem::sendSignalToRemoveCharacterAsTarget(Ref<SceneObject> objectToRemove) { }
void findObjectivesSystem::removeCharacterAsTargetOnSameFaction() { }
void findObjectivesSystem::searchEnemiesAround() { }
void findObjectivesSystem::resetAITargets() { }
float findObjectivesSystem::getDistanceToTarget() const { return 0; }
void findObjectivesSystem::checkIfAIDetectsTargetOnRangeOutOfViewWithProbability(int probablityAmount) { }
void findObjectivesSystem::stopResumeRegularActivityRoutine() { }
void findObjectivesSystem::stopEnableViewTriggerRoutine() { }
void findObjectivesSystem::checkWanderState() { }
void findObjectivesSystem::disableWanderValues() { }
void findObjectivesSystem::checkIfInterruptWanderState() { }
void findObjectivesSystem::disableWanderState() { }
void findObjectivesSystem::setWanderStatePaused(bool state) { }
void findObjectivesSystem::setWanderingInfoState(std::string nameToSearch) { }
void findObjectivesSystem::setRandomWalkPositionState(float newRandomWalkRadius) { }
void findObjectivesSystem::addPlayerAsPartner(Ref<SceneObject> objectToCheck) { }
void findObjectivesSystem::removeCurrentPartner() { }
void findObjectivesSystem::removePartner() { }
void findObjectivesSystem::setFollowPartnerOnTriggerState(bool state) { }
void findObjectivesSystem::setIgnoreAttackTargetsIfFollowingPartnerState(bool state) { }
void findObjectivesSystem::checkPartnerState() { }
void findObjectivesSystem::setAICharacterOnVehicle(Ref<SceneObject> newVehicle) { }
void findObjectivesSystem::getOffFromVehicle() { }
void findObjectivesSystem::removeStateOnVehicle() { }
void findObjectivesSystem::takeObject(Ref<SceneObject> newObject) { }
void findObjectivesSystem::dropWeapon() { }
void findObjectivesSystem::checkIfResumeAfterCheckingNoise() { }
void findObjectivesSystem::checkIfResumeAfterRemovingPartner() { }
void findObjectivesSystem::checkIfResumeAfterNoEnemiesFound() { }
void findObjectivesSystem::setWeaponsAttackMode() { }
void findObjectivesSystem::setPowersAttackMode() { }
void findObjectivesSystem::setCloseCombatAttackMode() { }
void findObjectivesSystem::setMeleeAttackMode() { }
void findObjectivesSystem::disableAttackMode() { }
void findObjectivesSystem::setMeleeAttackModeAtDistanceState(bool state) { }
void findObjectivesSystem::setNewMinDistanceToCloseCombat(float value) { }
void findObjectivesSystem::setNewMinDistanceToMelee(float value) { }
void findObjectivesSystem::setExtraMinDistanceState(bool state, float extraDistance) { }
void findObjectivesSystem::checkTargetToAttack() { }
void findObjectivesSystem::checkTargetToRunAway() { }
void findObjectivesSystem::setAttackMode(bool attackTargetDirectly, bool targetCurrentlyVisible) { }
bool findObjectivesSystem::checkIfMinimumAngleToAttack() { return false; }
void findObjectivesSystem::updateFireWeaponsBehavior() { }
void findObjectivesSystem::updatePowersBehavior() { }
void findObjectivesSystem::updateCloseCombatBehavior() { }
void findObjectivesSystem::updateMeleeBehavior() { }
void findObjectivesSystem::updateFireWeaponsAttack() { }
void findObjectivesSystem::updatePowersAttack() { }
void findObjectivesSystem::updateCloseCombatAttack() { }
void findObjectivesSystem::updateMeleeAttack() { }
void findObjectivesSystem::updateFireWeaponsInsideMinRange() { }
void findObjectivesSystem::updatePowersInsideMinRange() { }
void findObjectivesSystem::updateCloseCombatInsideMinRange() { }
void findObjectivesSystem::updateMeleeInsideMinRange() { }
void findObjectivesSystem::checkStrafeMode(bool state) { }
void findObjectivesSystem::lootAtTarget(Ref<Transform> objective) { }
void findObjectivesSystem::lootAtDirection(Vec3 direction) { }
void findObjectivesSystem::resetLookAtDirection() { }
void findObjectivesSystem::onStart() { }
void findObjectivesSystem::onUpdate() { }
void findObjectivesSystem::onTriggerEnter(Ref<Collider> other) { }
void findObjectivesSystem::onTriggerExit(Ref<Collider> other) { }
void findObjectivesSystem::checkParentState() { }
void findObjectivesSystem::checkPartnerRemovalRules() { }
void findObjectivesSystem::checkReturnToPositionComplete() { }
void findObjectivesSystem::partnerFoundOnTrigger(Ref<SceneObject> newPartner) { }
void findObjectivesSystem::resumeRegularActivity() { }
void findObjectivesSystem::startReturnToPosition(Ref<Transform> position, bool adjustRotation) { }
void findObjectivesSystem::getOnVehicle(Ref<SceneObject> vehicle) { }
void findObjectivesSystem::applyTargetExtraDistances() { }
void findObjectivesSystem::forEachAdapter(const std::function<void(AIBehaviorInfo&)>& action) const { }
void findObjectivesSystem::stealthTestOnVisibleTarget() { }
void findObjectivesSystem::setStateIcon(const std::string& stateName) { }
void findObjectivesSystem::removeStateIcon() { }
Routine findObjectivesSystem::enableViewTriggerAfterDelay() { co_return; }
Routine findObjectivesSystem::resumeRegularActivityAfterDelay() { co_return; }
}
