#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes its object's collider stop touching whatever of the given layers or tags touches it, and can let them touch
/// again later.
class ignoreCollisionHelper : public Component {
public:
    // Settings
    bool collisionCheckEnabled = true;
    LayerMask layerToIgnore;
    bool ignoreByTagEnabled = false;
    List<Tag> tagToIgnoreList;
    bool storeObjectsIgnored = false;  ///< Kept so that `reactivateIgnoredCollisionsStored` can undo them.
    bool showDebugPrint = false;

    // State
    List<Ref<Collider>> objectsIgnoredList;
    bool objectsStored = false;
    Ref<Collider> mainCollider;  ///< The collider on its own object when empty.
    bool mainColliderLocated = false;

    void setCollisionCheckEnabledState(bool state) { collisionCheckEnabled = state; }
    void reactivateIgnoredCollisionsStored();
    void clearObjectsIgnoredList();
    void enableComponentTemporary(float duration) { enableOrDisableComponentTemporary(true, duration); }
    void enableOrDisableComponentTemporary(bool state, float duration);
    void disableComponentTemporary(float duration);
    void reactivateCollisionsStoredWithDelay(float duration);
    void stopEnableComponentTemporary() { stopRoutine(enableRoutine); }
    void stopReactivateCollisionsStoredWithDelay() { stopRoutine(reactivateRoutine); }

protected:
    void onCollisionEnter(const Collision& collision) override;

private:
    bool locateMainCollider();
    Routine disableAfter(float duration);
    Routine reactivateAfter(float duration);
    RoutineHandle enableRoutine;
    RoutineHandle reactivateRoutine;
};

}
