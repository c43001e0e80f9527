#include "ai/turrets/manageAITarget.h"

namespace Torvane {

void manageAITarget::enemyDetected(Ref<SceneObject> col) {}

void manageAITarget::enemyLost(Ref<SceneObject> col) {}

void manageAITarget::addEnemy(Ref<SceneObject> enemy) {}

void manageAITarget::removeEnemy(Ref<SceneObject> enemy) {}

void manageAITarget::addNotEnemey(Ref<SceneObject> notEnemy) {}

void manageAITarget::removeNotEnemy(Ref<SceneObject> notEnemy) {}

bool manageAITarget::checkCharacterFaction(Ref<SceneObject> character, bool damageReceived)
{
    return false;
}

void manageAITarget::checkShootOrigin(Ref<SceneObject> attacker) {}

void manageAITarget::enemyAlert(Ref<SceneObject> target) {}

void manageAITarget::checkCharactersAroundAI() {}

void manageAITarget::checkPossibleTarget(Ref<SceneObject> objectToCheck) {}

void manageAITarget::checkSuspect(Ref<SceneObject> currentSuspect) {}

void manageAITarget::cancelCheckSuspect(Ref<SceneObject> col) {}

bool manageAITarget::canCheckSuspect(int suspectLayer) const
{
    return false;
}

bool manageAITarget::checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect)
{
    return false;
}

void manageAITarget::resetCheckThreatValues() {}

void manageAITarget::setHackResult(bool state) {}

void manageAITarget::setAIStateToDead() {}

void manageAITarget::closestTarget() {}

void manageAITarget::targetAdquired() {}

void manageAITarget::lootAtTarget(Ref<Transform> objective) {}

void manageAITarget::onStart() {}

void manageAITarget::onUpdate() {}

void manageAITarget::onTriggerEnter(Ref<Collider> other) {}

void manageAITarget::onTriggerExit(Ref<Collider> other) {}

void manageAITarget::checkTriggerInfo(Ref<Collider> col, bool isEnter) {}

void manageAITarget::setStateIcon(const std::string& stateName) {}

void manageAITarget::disableStateIcon() {}

void manageAITarget::updateSuspect() {}

bool manageAITarget::onTargetLayer(const Ref<SceneObject>& target) const
{
    return false;
}

}
