#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Starts a custom action on every character in the scene, and sends them remote events.
class activateActionOnCharactersOnScene : public Component {
public:
    struct characterActionInfo {
        std::string Name;  ///< Also the name of the custom action.
        bool activateAction = false;
        bool ignoreCharacters = false;  ///< Switches on the two lists below.
        List<Tag> tagsToIgnore;
        List<Ref<SceneObject>> characterObjectToIgnoreList;
        bool useMaxDistance = false;
        float maxDistance = 0;  ///< From `playerTransform`.
        bool useRemoteEvents = false;
        List<std::string> remoteEventNameList;
    };

    bool activateActionEnabled = true;
    int currentCharacterActionInfoIndex = 0;
    Ref<Transform> playerTransform;
    List<Shared<characterActionInfo>> characterActionInfoList;

    /// An unknown name repeats the entry of the last call.
    void activateActionOnCharacters(std::string entryName);

private:
    bool skips(const characterActionInfo& entry, const Transform& character) const;
};

}
