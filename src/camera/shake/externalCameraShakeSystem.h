#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class headBob;

/// Sends a named shake to the cameras of the characters around it, or to that of one given player.
class externalCameraShakeSystem : public Component {
public:
    struct shakeTriggeredByActionInfo {
        std::string actionName;
        std::string shakeName;
        int nameIndex = 0;
        bool useShakeEvent = false;
        Event<> eventAtStart;
        Event<> eventAtEnd;
    };

    // Settings
    std::string externalShakeName;
    bool shakeUsingDistance = false;  ///< The shake fades to nothing at the radius.
    float minDistanceToShake = 0;  ///< The radius.
    LayerMask layer;
    bool setPlayerManually = false;  ///< Send to `currentPlayer` instead of searching.
    Ref<SceneObject> currentPlayer;
    bool useShakeEvent = false;
    Event<> eventAtStart;
    Event<> eventAtEnd;
    bool useShakeListTriggeredByActions = false;
    List<Shared<shakeTriggeredByActionInfo>> shakeTriggeredByActionList;
    std::string mainManagerName = "External Shake List Manager";

    // State
    Ref<headBob> headBobManager;
    bool playerAssignedManually = false;
    float distancePercentage = 0;
    bool currentUseShakeEventValue = false;
    Event<> currentEventAtStart;
    Event<> currentEventAtEnd;

    void setCameraShake();
    void setCameraShakeByName(std::string shakeName);
    /// Sends that entry's shake to `currentPlayer`, and stays in the manual mode afterwards.
    void setCameraShakeByAction(std::string_view actionName);
    void setExternalShakeSignal(Ref<SceneObject> objectToCall, std::string shakeName);
    void setCurrentPlayer(Ref<SceneObject> player);

    // Design time
    bool showGizmo = false;
    Color gizmoLabelColor;
    int nameIndex = 0;
    List<std::string> nameList;

    /// Fills `nameList` with the names of the manager's shakes.
    void getExternalShakeList();

private:
    void useEvents(bool state, const Event<>& atStart, const Event<>& atEnd);

    List<Ref<Collider>> nearbyColliders;
};

}
