#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A point that the grappling hook and the teleport can lock on to. A character entering its trigger sphere registers
/// it with the character's `grapplingHookTargetsSystem`, which shows its icon when it is the one nearest the middle
/// of the screen; leaving the sphere takes it off again.
class grapplingHookTarget : public Component {
public:
    // Settings
    bool grapplingHookTargetEnabled = true;
    List<Tag> tagsToCheck;  ///< Tags of the characters that may register it.
    LayerMask layermaskToCheck;
    bool useCustomTransformTarget = false;
    Ref<Transform> customTransformTarget;  ///< The point aimed at, when not this object.
    Ref<SphereCollider> mainSphereCollider;
    bool showGizmo = false;
    Color gizmoLabelColor{0, 1, 0, 1};
    Color gizmoColor{1, 1, 1, 1};
    float gizmoRadius = 0.3f;  ///< Metres; also the sphere's radius.

    // State
    Ref<Transform> targetTransform;

    Ref<Transform> getTargetTransform();

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkTriggerInfo(Ref<Collider> other, bool isEnter);
};

}
