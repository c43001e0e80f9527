#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

class laserDotOnScreenSystem;

/// An aiming beam, as of a gadget or a gun's laser: it turns toward the point the camera looks at, is drawn to the
/// first surface, may hurt what it touches at a rate, shows a dot there and tells what it reaches by events.
class simpleLaser : public laser {
public:
    // Settings
    bool laserEnabled = true;
    float laserRotationSpeed = 20;  ///< Share of the turn toward the aim per second.
    bool useForwardDirection = false;  ///< Along the object's forward, not toward the point aimed at.
    LayerMask layer;
    bool useObjectsToIgnoreList = false;
    List<Ref<SceneObject>> objectsToIgnoreList;  ///< Neither hurt nor sent remote events.
    bool applyDamageActive = false;
    float damageAmount = 0;  ///< Health per hit.
    bool ignoreShield = false;
    bool damageCanBeBlocked = true;
    int damageTypeID = -1;
    float applyDamageRate = 0;  ///< Seconds between two hits at least.
    bool sendMessageOnContact = false;
    Event<> contactFunctions;  ///< When the beam reaches something new.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    bool laserCanBeUsed = false;  ///< Follows the aim; otherwise points along its resting direction.
    Vec3 hitPointOffset;
    Ref<Transform> offsetReference;
    bool useLaserDot = false;
    bool useLaserDotIconOnScreen = false;
    Ref<SceneObject> laserDot;
    Ref<laserDotOnScreenSystem> mainLaserDotOnScreenSystem;
    Ref<Transform> mainCameraTransform;

    // State
    float rayDistance = 0;
    RaycastHit hit;
    Vec3 hitPointPosition;
    Vec3 currentHitNormal;
    Quat targetRotation;
    Vec3 direction;
    Vec3 hitPointCameraDirection;  ///< From the beam to the point aimed at.
    Ref<SceneObject> objectDetectedByCamera;
    Ref<SceneObject> objectDetectedByLaser;
    bool sameObjectFound = false;
    bool hittingSurface = false;
    Ref<SceneObject> lastObjectDetected;
    Ref<SceneObject> lastSurfaceDetected;
    bool laserDotActive = false;
    float lastTimeDamageApplied = 0;
    Vec3 currentLaserPosition;
    Vec3 currentCameraPosition;

    void setLaserEnabledState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void aimAtCamera();
    void castBeam();
    void hurt(const RaycastHit& beamHit);
    void sendRemoteEvents();
    void turnTowardRest();
    void showDot(bool state);
    void drawBeamEnd();
    bool ignored(Ref<SceneObject> target) const;
};

}
