#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A platform that drops when a player stands on it, at once or after a delay, lies still for a while and then
/// floats back to its place.
class fallingPlatform : public Component {
public:
    // Settings
    float movementSpeed = 0;  ///< Metres a second of the return; also the rate of its turn back.
    bool fallInTouch = false;
    bool fallInTime = false;
    float fallDelay = 0;  ///< Seconds of standing before the fall.
    bool resetDelayInExit = false;
    float timeToBackInPosition = 0;  ///< Seconds the fallen platform lies still before it returns.
    float extraForceInFall = 0;  ///< Newtons pushing it down as it falls.
    bool keepFallCheckOnFirstContact = false;  ///< Once touched, it counts on after the player stepped off.
    Ref<Rigidbody> mainRigidbody;

    // State
    bool inside = false;
    bool platformFallen = false;
    bool movePlatformToPosition = false;
    bool checkingToFallPlatform = false;
    float timeOnPlatform = 0;
    float fallenTime = 0;
    Vec3 originalPosition;
    Quat originalRotation;

protected:
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

private:
    void fall();
    Routine moveToOriginalPosition();
    RoutineHandle returnRoutine;
};

}
