#include "ai/factions/characterFactionManager.h"
namespace Torvane {
void characterFactionManager::addCharacterFromFaction() { }
void characterFactionManager::getFactionManager() { }
void characterFactionManager::changeCharacterToFaction(std::string_view factionToChange) { }
void characterFactionManager::changeCharacterToFactionAndCleanTargetListIngame(std::string_view factionToChange) { }
bool characterFactionManager::isCharacterFriendly(std::string_view characterToCheckFacionName) { return false; }
bool characterFactionManager::isCharacterEnemy(std::string_view characterToCheckFacionName) { return false; }
bool characterFactionManager::isCharacterNeutral(std::string_view characterToCheckFacionName) { return false; }
bool characterFactionManager::isAttackerEnemy(std::string_view characterToCheckFacionName) { return false; }
bool characterFactionManager::checkIfCharacterBelongsToFaction(std::string_view nameToCheck, Ref<SceneObject> character) { return false; }
void characterFactionManager::addDetectedEnemyFromFaction(Ref<SceneObject> enemy) { }
void characterFactionManager::removeDetectedEnemyFromFaction(Ref<SceneObject> enemy) { }
bool characterFactionManager::isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck) { return false; }
void characterFactionManager::removeCharacterDeadFromFaction() { }
void characterFactionManager::alertFactionOnSpotted(float alertCloseFactionRadius, Ref<SceneObject> target, Vec3 alertPosition) { }
void characterFactionManager::removeCharacterAsTargetOnSameFaction(Ref<SceneObject> character) { }
void characterFactionManager::changeFactionRelation(std::string_view otherFactionName, factionSystem::relationInfo::relationType relation) { }
void characterFactionManager::setFriendRelationWithFactionByName(std::string_view otherFactionName) { }
void characterFactionManager::setEnemyRelationWithFactionByName(std::string_view otherFactionName) { }
void characterFactionManager::setNeutralRelationWithFactionByName(std::string_view otherFactionName) { }
void characterFactionManager::sendSignalToRemoveCharacterAsTargetOnSameFaction(Ref<SceneObject> targetToRemove) { }
void characterFactionManager::checkCharactersAround() { }
void characterFactionManager::alertFaction(Ref<SceneObject> target) { }
void characterFactionManager::getFactionList() { }
void characterFactionManager::changeCharacterToFactionFromEditor(std::string factionToChange) { }
void characterFactionManager::onCreate() { }
void characterFactionManager::onStart() { }
}
