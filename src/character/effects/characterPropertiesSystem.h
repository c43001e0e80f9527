#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class characterStateAffectedInfo;

/// Holds a character's status effects, and starts every enabled one that bears a given name.
class characterPropertiesSystem : public Component {
public:
    bool characeterStatesAffectedEnabled = true;
    List<Ref<characterStateAffectedInfo>> characterStateAffectedInfoList;

    void activateStateAffected(const std::string& stateName, float stateDuration, float stateAmount);
    void activateStateAffected(const std::string& stateName) { activateOrDeactivateStateAffected(stateName, true); }
    void deactivateStateAffected(const std::string& stateName) { activateOrDeactivateStateAffected(stateName, false); }
    void activateOrDeactivateStateAffected(const std::string& stateName, bool state);

    /// The first of that name, enabled or not.
    Ref<characterStateAffectedInfo> getCharacterStateAffectedInfoByName(const std::string& stateName) const;
    Ref<SceneObject> getCharacterStateAffectedInfoGameObjectByName(const std::string& stateName) const;
};

}
