#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class characterFactionManager;

/// The scene's table of factions: how each stands with every other, and who belongs to which.
class factionSystem : public Component {
public:
    struct relationInfo {
        enum class relationType { friend_ = 0, enemy = 1, neutral = 2 };

        std::string factionName;
        int factionIndex = 0;  ///< Position of `factionName` in the faction list.
        relationType relation = relationType::friend_;
    };

    struct factionInfo {
        std::string Name = "New Faction";
        bool turnToEnemyIfAttack = false;  ///< An attack by a friendly or neutral faction makes the attacker an enemy.
        bool turnFactionToEnemy = false;  ///< ... and turns the whole faction against the attacker's.
        bool friendlyFireTurnIntoEnemies = false;
        List<Shared<relationInfo>> relationWithFactions;  ///< A faction missing here counts as an enemy.
    };

    // Settings
    List<Shared<factionInfo>> factionList;
    List<std::string> factionStringList;

    // State
    List<Ref<characterFactionManager>> characterFactionManagerList;

    void addCharacterToList(Ref<characterFactionManager> character);
    void removeCharacterToList(Ref<characterFactionManager> character);

    bool isCharacterFriendly(int ownFactionIndex, std::string_view characterToCheckFacionName);
    bool isCharacterEnemy(int ownFactionIndex, std::string_view characterToCheckFacionName);
    bool isCharacterNeutral(int ownFactionIndex, std::string_view characterToCheckFacionName);
    bool isAttackerEnemy(int ownFactionIndex, std::string_view characterToCheckFacionName,
                         bool checkForFriendlyFactionAttackers, bool changeFactionRelationWithFriendlyAttackers);
    bool checkIfCharacterBelongsToFaction(std::string_view nameToCheck, Ref<SceneObject> character);
    void removeCharacterAsTargetOnSameFaction(Ref<SceneObject> characterToCheck, int ownFactionIndex);
    bool isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck);
    void alertFactionOnSpotted(int ownFactionIndex, float alertCloseFactionRadius, Ref<SceneObject> target,
                               Vec3 alertPosition);
    void changeFactionRelation(int ownFactionIndex, std::string_view otherFactionName,
                               relationInfo::relationType relation);
    void removeEnemiesFromNewFriendFaction(int ownFactionIndex);
    void removeEnemiesFromCharacter(int ownFactionIndex, Ref<Transform> characterTransform);

    int getFactionIndex(std::string_view nameToCheck) const;
    bool checkIfFactionExists(std::string_view nameToCheck) const { return getFactionIndex(nameToCheck) >= 0; }
    bool checkIfFactionExistsInStringList(std::string_view nameToCheck) const;
    bool factionContainsRelation(int factionIndex, std::string_view nameToCheck) const;

    // Asset-time upkeep of the table
    void addFaction();
    void removeFaction(int index);
    void updateFactionsList();
    const List<std::string>& getFactionStringList() const { return factionStringList; }
    void updateFactionListNames();
    void updateComponent() { Log::info("Update Faction System values"); }

private:
    /// The faction at that index, or nothing (with a warning) when the index is out of the table.
    Shared<factionInfo> factionAt(int ownFactionIndex) const;
    Shared<relationInfo> relationWith(const factionInfo& faction, std::string_view name) const;
};

}
