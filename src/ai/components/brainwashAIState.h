#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Converts a character to another faction when asked.
class brainwashAIState : public Component {
public:
    std::string factionToConfigure = "Friend Soldiers";
    std::string newTag = "friend";
    bool setNewName = false;
    std::string newName;
    bool AIIsFriend = false;
    bool followPartnerOnTriggerEnabled = true;
    bool setPlayerAsPartner = true;
    bool useRemoteEvents = false;
    List<std::string> remoteEventNameList;
    Ref<SceneObject> characterToConvert;
    Ref<SceneObject> partnerToSet;  ///< Given to the conversion as the partner.

    void activateState();
    void setPartnerToSet(Ref<SceneObject> newObject) { partnerToSet = newObject; }
};

}
