#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Says which side a character is on.
class characterFactionManager : public Component {
public:
    // TODO(ai): look up the relation between the factions
    bool isCharacterEnemy(std::string_view factionName) const { return false; }
    // TODO(ai): join that faction
    void changeCharacterToFaction(std::string_view factionName) {}
    // TODO(ai): enter the faction's member list
    void addCharacterFromFaction() {}
    // TODO(ai): leave the faction's member list
    void removeCharacterDeadFromFaction() {}
};

}
