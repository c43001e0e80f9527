#include "ai/factions/factionSystem.h"
namespace Torvane {
void factionSystem::addCharacterToList(Ref<characterFactionManager> character) { }
void factionSystem::removeCharacterToList(Ref<characterFactionManager> character) { }
bool factionSystem::isCharacterFriendly(int ownFactionIndex, std::string_view characterToCheckFacionName) { return false; }
bool factionSystem::isCharacterEnemy(int ownFactionIndex, std::string_view characterToCheckFacionName) { return false; }
bool factionSystem::isCharacterNeutral(int ownFactionIndex, std::string_view characterToCheckFacionName) { return false; }
bool factionSystem::checkIfCharacterBelongsToFaction(std::string_view nameToCheck, Ref<SceneObject> character) { return false; }
void factionSystem::removeCharacterAsTargetOnSameFaction(Ref<SceneObject> characterToCheck, int ownFactionIndex) { }
bool factionSystem::isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck) { return false; }
void factionSystem::removeEnemiesFromNewFriendFaction(int ownFactionIndex) { }
void factionSystem::removeEnemiesFromCharacter(int ownFactionIndex, Ref<Transform> characterTransform) { }
int factionSystem::getFactionIndex(std::string_view nameToCheck) const { return 0; }
bool factionSystem::checkIfFactionExistsInStringList(std::string_view nameToCheck) const { return false; }
bool factionSystem::factionContainsRelation(int factionIndex, std::string_view nameToCheck) const { return false; }
void factionSystem::addFaction() { }
void factionSystem::removeFaction(int index) { }
void factionSystem::updateFactionsList() { }
void factionSystem::updateFactionListNames() { }
Shared<factionSystem::factionInfo> factionSystem::factionAt(int ownFactionIndex) const { return {}; }
Shared<factionSystem::relationInfo> factionSystem::relationWith(const factionInfo& faction, std::string_view name) const { return {}; }
}
