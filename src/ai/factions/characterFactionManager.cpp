/*
 * Keeps one character's side as a name and an index into the scene's faction table, and passes
 * that index along when it asks the table about relations or orders a change. At start it finds
 * the table, or has one created, and registers there; without a table the queries answer false.
 * Traffic also runs the other way: the table walks its registered characters and calls the message
 * methods here, which pass the message by name to `characterTransform`.
 */
#include "ai/factions/characterFactionManager.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

using relationType = factionSystem::relationInfo::relationType;

void characterFactionManager::onCreate()
{
    factionManagerAssigned = false;
    // Room for the enemies of a fight, so that the first ones spotted cost no allocation in the middle of play.
    constexpr int expectedEnemies = 8;
    currentDetectedEnemyList.reserve(expectedEnemies);
}

void characterFactionManager::onStart()
{
    addCharacterFromFaction();
}

// Clearing the flag first makes getFactionManager check the reference again instead of relying on
// an earlier find. Calling this repeatedly is harmless to the table's list, which refuses
// duplicates.
void characterFactionManager::addCharacterFromFaction()
{
    factionManagerAssigned = false;
    getFactionManager();
    if (factionManagerAssigned) factionManager->addCharacterToList(this);
    if (!characterTransform) characterTransform = transform();
}

// Tries the reference already held, then a search of the scene, then creates a manager and
// searches once more. The flag is raised only if one of these gave a table.
void characterFactionManager::getFactionManager()
{
    if (factionManagerAssigned) return;
    if (!factionManager) factionManager = findInScene<factionSystem>();
    if (!factionManager) {
        TVN_Utils::instantiateMainManagerOnSceneWithType(mainManagerName, classOf<factionSystem>());
        factionManager = findInScene<factionSystem>();
    }
    factionManagerAssigned = factionManager != nullptr;
}

// An unknown name gives -1 and leaves both name and index as they were, so the two still agree.
// Unlike the in-game variant, this neither registers the character nor touches its targets.
void characterFactionManager::changeCharacterToFaction(std::string_view factionToChange)
{
    factionManagerAssigned = false;
    getFactionManager();
    if (!factionManagerAssigned) return;
    const int index = factionManager->getFactionIndex(factionToChange);
    if (index < 0) return;
    factionName = std::string(factionToChange);
    factionIndex = index;
}

void characterFactionManager::changeCharacterToFactionAndCleanTargetListIngame(std::string_view factionToChange)
{
    getFactionManager();
    if (!factionManagerAssigned) return;
    const int index = factionManager->getFactionIndex(factionToChange);
    if (index < 0) return;
    factionIndex = index;
    factionName = std::string(factionToChange);
    // Must come after the new side is stored and before the cleaning: it registers the character
    // and fills `characterTransform` when unset, and the table's search below matches on faction
    // name and transform among registered members.
    addCharacterFromFaction();
    factionManager->removeEnemiesFromCharacter(factionIndex, characterTransform);
}

bool characterFactionManager::isCharacterFriendly(std::string_view characterToCheckFacionName)
{
    return factionManagerAssigned && factionManager->isCharacterFriendly(factionIndex, characterToCheckFacionName);
}

bool characterFactionManager::isCharacterEnemy(std::string_view characterToCheckFacionName)
{
    return factionManagerAssigned && factionManager->isCharacterEnemy(factionIndex, characterToCheckFacionName);
}

bool characterFactionManager::isCharacterNeutral(std::string_view characterToCheckFacionName)
{
    return factionManagerAssigned && factionManager->isCharacterNeutral(factionIndex, characterToCheckFacionName);
}

// More than a question: depending on the two settings and the faction's own flags, the table may
// turn the attacker's faction into an enemy while answering.
bool characterFactionManager::isAttackerEnemy(std::string_view characterToCheckFacionName)
{
    return factionManagerAssigned &&
           factionManager->isAttackerEnemy(factionIndex, characterToCheckFacionName, checkForFriendlyFactionAttackers,
                                           changeFactionRelationWithFriendlyAttackers);
}

// This character's own faction plays no part; the table looks up the side of `character`.
bool characterFactionManager::checkIfCharacterBelongsToFaction(std::string_view nameToCheck, Ref<SceneObject> character)
{
    return factionManagerAssigned && factionManager->checkIfCharacterBelongsToFaction(nameToCheck, character);
}

void characterFactionManager::addDetectedEnemyFromFaction(Ref<SceneObject> enemy)
{
    // Each enemy is held once, so a single removal is enough to forget it.
    if (enemy && !currentDetectedEnemyList.contains(enemy)) currentDetectedEnemyList.add(enemy);
}

void characterFactionManager::removeDetectedEnemyFromFaction(Ref<SceneObject> enemy)
{
    currentDetectedEnemyList.remove(enemy);
}

bool characterFactionManager::isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck)
{
    return factionManagerAssigned && factionManager->isCharacterDetectedAsEnemyByOtherFaction(characterToCheck);
}

// The enemies are forgotten even when no table was found. Once off the table's list, the character
// gets no more faction alerts or target removals until it registers again.
void characterFactionManager::removeCharacterDeadFromFaction()
{
    clearDetectedEnemyFromFaction();
    if (factionManagerAssigned) factionManager->removeCharacterToList(this);
}

void characterFactionManager::alertFactionOnSpotted(float alertCloseFactionRadius, Ref<SceneObject> target,
                                                    Vec3 alertPosition)
{
    if (factionManagerAssigned)
        factionManager->alertFactionOnSpotted(factionIndex, alertCloseFactionRadius, target, alertPosition);
}

void characterFactionManager::removeCharacterAsTargetOnSameFaction(Ref<SceneObject> character)
{
    if (factionManagerAssigned) factionManager->removeCharacterAsTargetOnSameFaction(character, factionIndex);
}

// Tests the reference rather than the flag, so a table assigned in the settings can be used before
// start.
void characterFactionManager::changeFactionRelation(std::string_view otherFactionName, relationType relation)
{
    if (factionManager) factionManager->changeFactionRelation(factionIndex, otherFactionName, relation);
}

// Works on the whole faction in two passes: the new relation is written and the members are asked
// to look around, then the utility's enemy removal runs on each member.
void characterFactionManager::setFriendRelationWithFactionByName(std::string_view otherFactionName)
{
    changeFactionRelation(otherFactionName, relationType::friend_);
    if (factionManager) factionManager->removeEnemiesFromNewFriendFaction(factionIndex);
}

void characterFactionManager::setEnemyRelationWithFactionByName(std::string_view otherFactionName)
{
    changeFactionRelation(otherFactionName, relationType::enemy);
    if (factionManager) factionManager->removeEnemiesFromNewFriendFaction(factionIndex);
}

void characterFactionManager::setNeutralRelationWithFactionByName(std::string_view otherFactionName)
{
    changeFactionRelation(otherFactionName, relationType::neutral);
    if (factionManager) factionManager->removeEnemiesFromNewFriendFaction(factionIndex);
}

void characterFactionManager::sendSignalToRemoveCharacterAsTargetOnSameFaction(Ref<SceneObject> targetToRemove)
{
    if (characterTransform) characterTransform->callByName("sendSignalToRemoveCharacterAsTarget", targetToRemove);
}

void characterFactionManager::checkCharactersAround()
{
    if (characterTransform) characterTransform->callByName("checkCharactersAroundAI");
}

void characterFactionManager::alertFaction(Ref<SceneObject> target)
{
    if (characterTransform) characterTransform->callByName("enemyAlert", target);
}

// The names come from the table's string list, which is current only if updateFactionListNames ran
// after the last change to the factions.
void characterFactionManager::getFactionList()
{
    getFactionManager();
    if (factionManagerAssigned) factionStringList = factionManager->getFactionStringList();
}

// Refreshes the names, then changes name and index together or not at all. Registration and
// targets stay as they are.
void characterFactionManager::changeCharacterToFactionFromEditor(std::string factionToChange)
{
    getFactionList();
    if (!factionManagerAssigned) return;
    const int index = factionManager->getFactionIndex(factionToChange);
    if (index < 0) return;
    factionName = factionToChange;
    factionIndex = index;
    updateComponent();
}

}
