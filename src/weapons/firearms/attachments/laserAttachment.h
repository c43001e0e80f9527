#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

class IKWeaponSystem;
class laserDotOnScreenSystem;
class playerCamera;
class playerWeaponSystem;
class playerWeaponsManager;

/// A laser sight on a gun: it turns towards where the camera aims, draws its beam to the surface it meets and marks
/// that surface with a dot, on the surface or on the screen. An attachment's events switch it.
class laserAttachment : public laser {
public:
    // Settings
    LayerMask layer;  ///< What the rays hit.
    bool laserEnabled = true;
    float laserRotationSpeed = 20;  ///< Share of the turn made per second.
    bool alwaysLookInCameraDirection = false;  ///< Keep aiming with the camera during recoil.
    bool useLaserDot = false;
    bool useLaserDotIconOnScreen = false;  ///< The dot is an icon on the screen instead of `laserDot`.
    bool sendMessageOnContact = false;
    Event<> contantFunctions;  ///< Fired when the beam meets a new object.
    Vec3 hitPointOffset;  ///< Along the up axis of `offsetReference`, per axis.
    Ref<Transform> offsetReference;
    Ref<SceneObject> laserDot;
    Ref<laserDotOnScreenSystem> mainLaserDotOnScreenSystem;
    Ref<playerWeaponSystem> weaponManager;
    Ref<IKWeaponSystem> IkWeaponManager;
    Ref<playerWeaponsManager> weaponsManager;  ///< Taken from the firing component when switched on.
    Ref<Transform> mainCameraTransform;
    bool mainCameraTransformLocated = false;
    float rayDistance = 0;

    // State
    bool sameObjectFound = false;
    bool hittingSurface = false;
    bool laserCanBeUsed = false;
    bool laserDotActive = false;
    RaycastHit hit;
    Vec3 hitPointPosition;
    Ref<SceneObject> lastObjectDetected;
    Quat targetRotation;
    Vec3 direction;
    Ref<SceneObject> objectDetectedByCamera;
    Ref<SceneObject> objectDetectedByLaser;
    Vec3 hitPointCameraDirection;
    Vec3 currentHitNormal;
    Vec3 currentTransformPosition;
    Vec3 currentCameraPosition;
    Vec3 currentForwardDirection;
    bool useForwardDirectionOnLaserAttachments = false;
    bool firstPersonActive = false;
    bool firstPersonViewFirstCheck = false;
    bool componentsInitialized = false;

    void setLaserEnabledState(bool state);
    void initializeComponents();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void showDot(bool state);

    // The frame's steps
    void aimAtCameraTarget(float turn);
    void castBeam();
    void drawBeamToSurface();
    void drawBeamIntoTheDistance();
};

/// An icon on the screen over a world point, such as where a laser lands.
class laserDotOnScreenSystem : public Component {
public:
    bool laserDotEnabled = true;
    bool laserDotActive = false;
    Ref<SceneObject> laserDotIcon;
    Ref<RectTransform> laserDotIconRectTransform;
    Ref<Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;
    bool targetOnScreen = false;
    Vec3 currentIconPosition;
    Vec3 screenPoint;
    float screenWidth = 0;
    float screenHeight = 0;
    Vec2 iconPosition2d;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;

    void setLasetDotIconActiveState(bool state);
    void updateLaserDotPosition(Vec3 position);
};

}
