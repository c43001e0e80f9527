#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// A platform that characters jump up through from below, and drop through from above by pulling back (crouching
/// when that is asked for).
class oneWayPlatformSystem : public Component {
public:
    // Settings
    Ref<Collider> platformCollider;  ///< The solid one.
    Ref<Transform> platformTransform;  ///< Whose height is compared with the character's.
    List<Tag> tagToCheck;
    bool playerNeedsToCrouchToIgnore = false;
    bool useOnlyCrouchToIgnore = false;
    bool ignoreCollisionOnTop = false;  ///< Characters on it may drop through.
    bool ignoreCollisionOnBottom = false;  ///< Characters below it pass up through.

    // State
    bool ignoringPlayerCollider = false;
    bool playerFound = false;
    Ref<Transform> currentPlayerTransform;
    Ref<Collider> currentPlayerCollider;
    Ref<playerController> currentPlayerControllerManager;

protected:
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool recordCharacter(Ref<Collider> other);
};

}
