#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A melee weapon that can be picked up and carried.
class grabPhysicalObjectMeleeAttackSystem : public Component {
public:
    struct remoteEventOnSurfaceDetectedInfo {
        std::string remoteEventName;
        bool remoteEventActive = false;
    };

    Ref<SceneObject> currentCharacter;
    bool keepGrabbedObjectState = false;  ///< Put away on the body rather than held, while carried.

    // The remote events that the weapon lets the surfaces it strikes receive
    bool useRemoteEventOnSurfacesDetected = false;
    List<Shared<remoteEventOnSurfaceDetectedInfo>> remoteEventNameListOnSurfaceDetected;

    bool isRemoteEventIncluded(std::string_view remoteEventName) const;
};

}
