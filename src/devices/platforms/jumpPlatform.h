#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectState;
class parentAssignedSystem;
class playerController;
class vehicleHUDManager;

/// Launches what enters its trigger, straight up along its own up axis or on an arc that lands on a target; or, with
/// the key options, lends a character or vehicle its force as jump power for as long as it stands on it.
class jumpPlatform : public Component {
public:
    // Settings
    bool platformEnabled = true;
    float jumpForce = 0;  ///< The impulse along the up axis, or the multiplier of the arc's velocity.
    bool useWithPlayer = false;
    bool useWithNPC = false;
    bool useWithVehicles = false;
    bool useWithAnyRigidbody = false;
    bool useKeyToJumpWithPlayer = false;  ///< Characters jump with `jumpForce` instead of being launched.
    bool useKeyToJumpWithVehicles = false;
    Tag playerTag = "Player";
    Tag friendTag = "friend";
    Tag enemyTag = "enemy";
    Tag vehicleTag = "vehicle";
    bool useParableLaunch = false;
    Ref<Transform> targetPosition;  ///< Where the arc lands.
    bool playJumpPlatformAnimation = true;
    std::string platformAnimation;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> removeEventNameList;

    // State
    Ref<ClipPlayer> mainAnimation;
    Ref<SceneObject> objectToImpulse;  ///< The object handled last.
    List<Ref<SceneObject>> objectToImpulseList;  ///< Launched and not gone yet: each is launched once per stay.
    Ref<playerController> playerControllerManager;
    Ref<grabbedObjectState> currentGrabbedObject;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<Rigidbody> currentRigidbody;
    Ref<parentAssignedSystem> currentParentAssignedSystem;

    void setPlatformEnabledState(bool state) { platformEnabled = state; }
    /// The velocity that carries a body from `origin` to `target` in |target - origin| / 20 seconds.
    Vec3 getParableVelocity(Vec3 origin, Vec3 target) const;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool launchCharacter(Ref<Collider> other);
    void launchOtherObject(Ref<Collider> other);
    void callRemoteEvents(Ref<SceneObject> target);
};

}
