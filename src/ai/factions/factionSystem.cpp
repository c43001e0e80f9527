/*
 * Answers how one faction stands with another, changes those relations and carries the news to the
 * characters concerned. Relations run one way: each faction holds its own entries, so A can be
 * friendly to B while B is hostile to A. A query turns an index into a faction and searches its
 * entries by name; a change edits the entry, then walks that faction's registered characters so
 * that they can react. After factions are added, removed or renamed, updateFactionsList brings the
 * entries back in step.
 */
#include "ai/factions/factionSystem.h"
#include "ai/factions/characterFactionManager.h"
#include "core/utilities/TVN_Utils.h"
#include "platform/scene/componentChanges.h"

namespace Torvane {

using relationType = factionSystem::relationInfo::relationType;

namespace {

/// A brain asks this of whatever comes into its view that is no enemy, a crowd's limbs among them, again and again.
PerWorld<ComponentsByObject<characterFactionManager>> sidesAsked;

}

// An empty slot is treated like an index out of range, so callers need a single test.
Shared<factionSystem::factionInfo> factionSystem::factionAt(int ownFactionIndex) const
{
    // A character whose index lies outside the table has no relations, rather than reading past it.
    if (ownFactionIndex < 0 || ownFactionIndex >= factionList.size() || !factionList[ownFactionIndex]) {
        Log::warning("No faction at index {} of the faction table ({} factions)", ownFactionIndex, factionList.size());
        return {};
    }
    return factionList[ownFactionIndex];
}

// The first entry with that name wins. Finding none is no error: each caller decides what a
// missing relation means.
Shared<factionSystem::relationInfo> factionSystem::relationWith(const factionInfo& faction, std::string_view name) const
{
    for (const Shared<relationInfo>& relation : faction.relationWithFactions)
        if (relation && relation->factionName == name) return relation;
    return {};
}

void factionSystem::addCharacterToList(Ref<characterFactionManager> character)
{
    // A character that changes faction registers again: keep one entry.
    if (character && !characterFactionManagerList.contains(character)) characterFactionManagerList.add(character);
}

void factionSystem::removeCharacterToList(Ref<characterFactionManager> character)
{
    characterFactionManagerList.remove(character);
}

bool factionSystem::isCharacterFriendly(int ownFactionIndex, std::string_view characterToCheckFacionName)
{
    const auto faction = factionAt(ownFactionIndex);
    if (!faction) return false;
    // A faction is friendly to itself without needing an entry.
    if (faction->Name == characterToCheckFacionName) return true;
    const auto relation = relationWith(*faction, characterToCheckFacionName);
    return relation && relation->relation == relationType::friend_;
}

bool factionSystem::isCharacterEnemy(int ownFactionIndex, std::string_view characterToCheckFacionName)
{
    const auto faction = factionAt(ownFactionIndex);
    if (!faction) return false;
    // Own members are ruled out first: updateFactionsList writes no entry for a faction itself,
    // and a missing entry would count as an enemy below.
    if (faction->Name == characterToCheckFacionName) return false;
    const auto relation = relationWith(*faction, characterToCheckFacionName);
    return !relation || relation->relation == relationType::enemy;
}

bool factionSystem::isCharacterNeutral(int ownFactionIndex, std::string_view characterToCheckFacionName)
{
    const auto faction = factionAt(ownFactionIndex);
    if (!faction) return false;
    if (faction->Name == characterToCheckFacionName) return false;
    const auto relation = relationWith(*faction, characterToCheckFacionName);
    return !relation || relation->relation == relationType::neutral;
}

// Judges the own side first, then factions that are enemies already, and last the friendly or
// neutral ones, where the flags decide. Say B is friendly to A and hits it, with
// `turnToEnemyIfAttack` on: with `turnFactionToEnemy` off the answer is true but the relation
// stays friendly; with it and both caller flags on, B becomes an enemy and the next call returns
// at the enemy test.
bool factionSystem::isAttackerEnemy(int ownFactionIndex, std::string_view characterToCheckFacionName,
                                    bool checkForFriendlyFactionAttackers,
                                    bool changeFactionRelationWithFriendlyAttackers)
{
    const auto faction = factionAt(ownFactionIndex);
    if (!faction) return false;
    if (faction->Name == characterToCheckFacionName) return faction->friendlyFireTurnIntoEnemies;

    const auto relation = relationWith(*faction, characterToCheckFacionName);
    if (!relation || relation->relation == relationType::enemy) return true;

    if (!checkForFriendlyFactionAttackers || !faction->turnToEnemyIfAttack) return false;
    // This also asks every registered member of the own faction to check its surroundings.
    if (changeFactionRelationWithFriendlyAttackers && faction->turnFactionToEnemy)
        changeFactionRelation(ownFactionIndex, characterToCheckFacionName, relationType::enemy);
    return true;
}

// Looks the side up on the object itself rather than in the registered list, so a character that
// never registered is still recognised. An object without a side belongs to no faction.
bool factionSystem::checkIfCharacterBelongsToFaction(std::string_view nameToCheck, Ref<SceneObject> character)
{
    const auto faction = character ? sidesAsked->on(character) : nullptr;
    return faction && faction->factionName == nameToCheck;
}

// Reaches the own faction and also members of factions that do not count it as an enemy. The other
// side's view decides: if B is neutral to A, B's members are told even when A holds B as an enemy.
void factionSystem::removeCharacterAsTargetOnSameFaction(Ref<SceneObject> characterToCheck, int ownFactionIndex)
{
    const auto faction = factionAt(ownFactionIndex);
    if (!faction) return;
    // Walks a copy, so a member that registers or leaves in response to the message does not
    // disturb the loop.
    for (const Ref<characterFactionManager> member : List(characterFactionManagerList)) {
        if (!member) continue;
        if (member->factionName == faction->Name || !isCharacterEnemy(member->factionIndex, faction->Name))
            member->sendSignalToRemoveCharacterAsTargetOnSameFaction(characterToCheck);
    }
}

// Asks every registered character, whatever its faction, and stops at the first that lists this
// one.
bool factionSystem::isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck)
{
    for (const Ref<characterFactionManager> member : characterFactionManagerList)
        if (member && member->currentDetectedEnemyList.contains(characterToCheck)) return true;
    return false;
}

// Distance is measured from `alertPosition`, not from the target, and the edge counts: with a
// radius of 10, a member exactly 10 away is alerted and one at 10.5 is not. The spotter is not
// left out if it is in range.
void factionSystem::alertFactionOnSpotted(int ownFactionIndex, float alertCloseFactionRadius, Ref<SceneObject> target,
                                          Vec3 alertPosition)
{
    const auto faction = factionAt(ownFactionIndex);
    if (!faction) return;
    // The loop runs over the list as it stands: one who joins or leaves while it is alerted changes a copy of it.
    for (const Ref<characterFactionManager> member : characterFactionManagerList) {
        if (!member || member->factionName != faction->Name) continue;
        if (Vec3::distance(member->transform()->position(), alertPosition) <= alertCloseFactionRadius)
            member->alertFaction(target);
    }
}

// Edits only this faction's view; the other faction's entry for it stays as it was. Without a
// matching entry nothing is written, yet the members are still asked to look around.
void factionSystem::changeFactionRelation(int ownFactionIndex, std::string_view otherFactionName,
                                          relationInfo::relationType relation)
{
    const auto faction = factionAt(ownFactionIndex);
    if (!faction) return;
    if (faction->Name != otherFactionName)
        for (const Shared<relationInfo>& entry : faction->relationWithFactions)
            if (entry && entry->factionName == otherFactionName) entry->relation = relation;

    // Comes after the entries are written, so that members who look around judge by the new
    // relation.
    for (const Ref<characterFactionManager> member : List(characterFactionManagerList))
        if (member && member->factionName == faction->Name) member->checkCharactersAround();
}

void factionSystem::removeEnemiesFromNewFriendFaction(int ownFactionIndex)
{
    const auto faction = factionAt(ownFactionIndex);
    if (!faction) return;
    for (const Ref<characterFactionManager> member : List(characterFactionManagerList))
        if (member && member->factionName == faction->Name)
            TVN_Utils::removeEnemiesFromNewFriendFaction(member->transform());
}

// Acts only on a registered character that has both this faction's name and this transform, so a
// change of side must be stored and registered before the call.
void factionSystem::removeEnemiesFromCharacter(int ownFactionIndex, Ref<Transform> characterTransform)
{
    const auto faction = factionAt(ownFactionIndex);
    if (!faction) return;
    for (const Ref<characterFactionManager> member : characterFactionManagerList) {
        if (member && member->factionName == faction->Name && member->transform() == characterTransform) {
            TVN_Utils::removeEnemiesFromNewFriendFaction(characterTransform);
            // Leaving at once means the member list is not read again, whatever the removal led
            // to.
            return;
        }
    }
}

// The first match wins, so a second faction of the same name cannot be reached by name. An index
// stays valid only while no faction before it is removed.
int factionSystem::getFactionIndex(std::string_view nameToCheck) const
{
    for (int i = 0; i < factionList.size(); i++)
        if (factionList[i] && factionList[i]->Name == nameToCheck) return i;
    return -1;
}

// Searches the list of names, which can lag behind the table until updateFactionListNames runs;
// checkIfFactionExists searches the table itself.
bool factionSystem::checkIfFactionExistsInStringList(std::string_view nameToCheck) const
{
    for (const std::string& name : factionStringList)
        if (name == nameToCheck) return true;
    return false;
}

// Checks the index here instead of through factionAt, so one outside the table gives false without
// a warning. A faction counts as related to itself.
bool factionSystem::factionContainsRelation(int factionIndex, std::string_view nameToCheck) const
{
    if (factionIndex < 0 || factionIndex >= factionList.size() || !factionList[factionIndex]) return false;
    const factionInfo& faction = *factionList[factionIndex];
    return faction.Name == nameToCheck || relationWith(faction, nameToCheck) != nullptr;
}

// Starts with the default name and no relations. Name it before running updateFactionsList, which
// ties relations to names.
void factionSystem::addFaction()
{
    factionList.add(makeShared<factionInfo>());
}

// Later factions move down by one, and relations keep their old indexes until updateFactionsList
// runs.
void factionSystem::removeFaction(int index)
{
    if (index < 0 || index >= factionList.size()) {
        Log::warning("No faction at index {} to remove", index);
        return;
    }
    factionList.removeAt(index);
}

void factionSystem::updateFactionListNames()
{
    factionStringList.clear();
    // An empty slot still gets an entry, so that positions match those in the table.
    for (const Shared<factionInfo>& faction : factionList) factionStringList.add(faction ? faction->Name : "");
}

// Works in a fixed order: refresh the names, drop stale relations, correct indexes, add missing
// relations. Relations are matched by name, so a renamed faction counts as one gone and one new,
// and relations towards it start again from the default, friendly.
void factionSystem::updateFactionsList()
{
    // Read before the refresh, which overwrites it. Four names before and three now give -1,
    // logged as one removed; one removal and one addition between two runs cancel out.
    const int previousCount = factionStringList.size();
    updateFactionListNames();
    const int difference = factionStringList.size() - previousCount;
    if (difference < 0)
        Log::info("{} factions were removed", -difference);
    else if (difference > 0)
        Log::info("{} factions were added", difference);
    else
        Log::info("No factions were added or removed");

    if (factionList.size() <= 1) return;

    Log::info("Checking for factions removed");
    for (const Shared<factionInfo>& faction : factionList) {
        if (!faction) continue;
        // Runs backwards because removeAt shifts the entries behind it, and those have been
        // checked already.
        for (int j = faction->relationWithFactions.size() - 1; j >= 0; j--) {
            const auto& entry = faction->relationWithFactions[j];
            if (entry && checkIfFactionExists(entry->factionName)) continue;
            // Logged before the removal, since `entry` refers to the slot about to go.
            Log::info("faction {} was removed, removing relation with {}", entry ? entry->factionName : "",
                      faction->Name);
            faction->relationWithFactions.removeAt(j);
        }
    }

    Log::info("Updating factions relations index");
    for (const Shared<factionInfo>& faction : factionList) {
        if (!faction) continue;
        for (const Shared<relationInfo>& entry : faction->relationWithFactions) {
            // The pass above dropped null entries and names no longer in the table, so `entry` can
            // be used untested and the position is never -1.
            const int position = getFactionIndex(entry->factionName);
            // With A, B and C, removing B moves C from 2 to 1, and entries for C are lowered to
            // match.
            if (position < entry->factionIndex) {
                Log::info("Updating faction {} relation index on faction {} with index {}", faction->Name,
                          entry->factionName, position);
                entry->factionIndex = position;
            }
        }
    }

    Log::info("Updating relations with new factions added");
    for (const Shared<factionInfo>& faction : factionList) {
        if (!faction) continue;
        for (int i = 0; i < factionList.size(); i++) {
            const auto& other = factionList[i];
            // Existing relations are kept as configured. A fourth faction added to three gets
            // three entries of its own, and each of the others gains one.
            if (!other || other == faction || relationWith(*faction, other->Name)) continue;
            auto entry = makeShared<relationInfo>();
            entry->factionName = other->Name;
            entry->factionIndex = i;
            faction->relationWithFactions.add(entry);
            Log::info("New relation to configure on {} and {} has been added", faction->Name, other->Name);
        }
    }
}

}
