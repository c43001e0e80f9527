#pragma once
#include "core/events/remoteEventActivator.h"

namespace Torvane {

/// Sends a remote event to everything within a radius, once for each collider.
class remoteEventSearcher : public Component {
public:
    struct remoteEventSearcherInfo {
        std::string Name;
        bool remoteEventEnabled = true;
        std::string remoteEventToCall;
        bool useRemoveEventInfoList = false;  ///< Send `mainRemoveEventInfoList` instead.
        bool useSameRemoteEventToCall = true;  ///< The batch gives only the values.

        // The event carries the first value that is switched on.
        bool useAmount = false;
        float amountValue = 0;
        bool useBool = false;
        bool boolValue = false;
        bool useGameObject = false;
        Ref<SceneObject> gameObjectToUse;
        bool useTransform = false;
        Ref<Transform> transformToUse;

        bool ignoreCharacters = false;  ///< Skip what the next two lists name.
        List<Tag> tagsToIgnore;
        List<Ref<SceneObject>> characterObjectToIgnoreList;
        float radiusToSearch = 0;
        LayerMask radiusLayer;
        List<Shared<remoteEventActivator::removeEventInfo>> mainRemoveEventInfoList;
    };

    // Settings
    bool remoteEventsEnabled = true;
    Ref<Transform> mainTransformCenter;  ///< This object when empty.
    List<Shared<remoteEventSearcherInfo>> remoteEventSearcherInfoList;

    // State
    int currentRemoteEventSearcherInfoIndex = 0;
    Shared<remoteEventSearcherInfo> currentEventInfo;  ///< The entry that ran last.

    /// Runs the last entry of that name; for an unknown name, the one that ran before.
    void activateRemoteEventSearcher(std::string_view searcherName);
};

}
