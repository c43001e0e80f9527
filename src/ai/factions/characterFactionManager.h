/*
 * Binds a character to the faction table through a name and index pair, and holds the enemies it
 * has detected. The table reads these fields directly when it walks its members: the name to pick
 * out a faction, the index to judge relations, the enemy list to tell whether someone is already a
 * target. Registration through `addCharacterFromFaction` is what makes a character visible to
 * those walks.
 */
#pragma once
#include "ai/factions/factionSystem.h"

namespace Torvane {

/// Says which side a character is on, and asks the scene's faction table how it stands with others.
class characterFactionManager : public Component {
public:
    // Settings
    std::string factionName;
    // Relation queries go by this index, while the table's walks over its members compare the
    // name. A name edited alone leaves the character judged as the faction at the old index.
    int factionIndex = 0;  ///< Position of `factionName` in the table; set together with it.
    bool checkForFriendlyFactionAttackers = true;
    bool changeFactionRelationWithFriendlyAttackers = true;
    Ref<Transform> characterTransform;  ///< Where messages to the brain go; this transform when unset.
    List<std::string> factionStringList;
    Ref<factionSystem> factionManager;
    // Used when the scene has no table and one has to be instantiated.
    std::string mainManagerName = "Faction System";

    // State
    List<Ref<SceneObject>> currentDetectedEnemyList;
    // Guards the calls into the table; cleared to make getFactionManager check again.
    bool factionManagerAssigned = false;

    void addCharacterFromFaction();
    void getFactionManager();
    void changeCharacterToFaction(std::string_view factionToChange);
    void changeCharacterToFactionAndCleanTargetListIngame(std::string_view factionToChange);

    bool isCharacterFriendly(std::string_view characterToCheckFacionName);
    bool isCharacterEnemy(std::string_view characterToCheckFacionName);
    bool isCharacterNeutral(std::string_view characterToCheckFacionName);
    bool isAttackerEnemy(std::string_view characterToCheckFacionName);
    bool checkIfCharacterBelongsToFaction(std::string_view nameToCheck, Ref<SceneObject> character);

    const std::string& getFactionName() const { return factionName; }
    // Null until `addCharacterFromFaction` has run, unless assigned beforehand.
    Ref<Transform> getCharacterTransform() const { return characterTransform; }
    const List<std::string>& getFactionStringList() const { return factionStringList; }

    void addDetectedEnemyFromFaction(Ref<SceneObject> enemy);
    void removeDetectedEnemyFromFaction(Ref<SceneObject> enemy);
    void clearDetectedEnemyFromFaction() { currentDetectedEnemyList.clear(); }
    bool isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck);
    void removeCharacterDeadFromFaction();
    void alertFactionOnSpotted(float alertCloseFactionRadius, Ref<SceneObject> target, Vec3 alertPosition);
    void removeCharacterAsTargetOnSameFaction(Ref<SceneObject> character);
    // Affects every member of the faction, since the relation is stored in the table and not per
    // character.
    void changeFactionRelation(std::string_view otherFactionName, factionSystem::relationInfo::relationType relation);
    void setFriendRelationWithFactionByName(std::string_view otherFactionName);
    void setEnemyRelationWithFactionByName(std::string_view otherFactionName);
    void setNeutralRelationWithFactionByName(std::string_view otherFactionName);

    // Messages to this character's brain, which may have none
    void sendSignalToRemoveCharacterAsTargetOnSameFaction(Ref<SceneObject> targetToRemove);
    // The table calls this on each member of a faction after a relation change.
    void checkCharactersAround();
    // The table calls this on faction members within the alert radius.
    void alertFaction(Ref<SceneObject> target);

    // Asset-time upkeep
    void getFactionList();
    void getFactionListFromEditor() { getFactionList(); }
    void changeCharacterToFactionFromEditor(std::string factionToChange);
    void updateComponent() { Log::info("Update Character Faction"); }

protected:
    void onCreate() override;
    void onStart() override;
};

}
