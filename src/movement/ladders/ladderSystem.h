#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerComponentsManager;
class playerLadderSystem;

/// The volume in front of a ladder. A character who walks into it in first person climbs it (`playerLadderSystem`);
/// in third person it only fires his ladder events, so that a scripted climb can take over.
class ladderSystem : public Component {
public:
    // Settings
    Tag tagToCheck;
    bool ladderActive = true;
    bool useLadderHorizontalMovement = true;  ///< The climber may move sideways.
    bool moveInLadderCenter = false;  ///< Without sideways input, the climber is drawn to the ladder's middle.
    bool useLocalMovementDirection = false;  ///< A climber who looks along the ladder climbs with the sideways input.
    bool useEventsEnterExitLadder = false;
    Event<Ref<SceneObject>> eventToSendCurrentPlayerOnEnter;
    Event<Ref<SceneObject>> eventToSendCurrentPlayerOnExit;
    bool showGizmo = true;
    Color gizmoColor = Color::red;
    float gizmoLength = 4;
    Ref<Transform> ladderDirectionTransform;  ///< Forward into the ladder, up along it. None: this object's.
    Ref<Transform> ladderRaycastDirectionTransform;  ///< Forward: how the climber looks for the top and steps off.

    // State
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerLadderSystem> mainPlayerLadderSystem;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool findClimber(Ref<Collider> other);
};

}
