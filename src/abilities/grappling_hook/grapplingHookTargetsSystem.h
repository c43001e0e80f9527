#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grapplingHookSystem;
class playerCamera;
class playerTeleportSystem;

/// Keeps the hook targets whose spheres the character stands in. Each late update it picks the one on screen, and not
/// hidden, that lies nearest the middle of the screen, shows its icon, and hands it to the hooks and the teleport.
class grapplingHookTargetsSystem : public Component {
public:
    /// A registered target and its icon.
    struct grapplingHookTargetInfo {
        Ref<Transform> targetTransform;
        Ref<RectTransform> targetRectTransform;
        bool targetCanBeShown = true;
        Vec3 positionOffset;  ///< Added to the target for the icon and the sight line.
        bool targetVisible = false;
        bool iconCurrentlyEnabled = false;
    };

    // Settings
    bool showGrapplingHookTargetsActive = true;
    LayerMask layerForThirdPerson;  ///< What hides a target, by view.
    LayerMask layerForFirstPerson;
    bool checkObstaclesToGrapplingHookTargets = false;
    bool showGrapplingHookTargetsPaused = false;
    Ref<Transform> closestTarget;
    List<Shared<grapplingHookTargetInfo>> grapplingHookTargetInfoList;
    Ref<SceneObject> grapplingHookTargetIconPrefab;  ///< Copied for each target.
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    Ref<SceneObject> playerGameObject;
    Ref<Transform> grapplingHookTargetIconsParent;
    List<Ref<grapplingHookSystem>> grapplingHookSystemList;
    Ref<playerTeleportSystem> mainPlayerTeleportSystem;

    // State
    Vec3 screenPoint;
    Vec3 currentPosition;
    Vec3 currentTargetPosition;
    Vec3 mainCameraPosition;
    Vec3 direction;
    float distanceToMainCamera = 0;
    LayerMask currentLayer;
    bool layerForThirdPersonAssigned = false;
    bool layerForFirstPersonAssigned = false;
    bool activeIcon = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    Vec2 iconPosition2d;
    bool targetOnScreen = false;
    float screenWidth = 0;
    float screenHeight = 0;
    Vec3 centerScreen;
    float currentDistanceToTarget = 0;
    float minDistanceToTarget = 0;
    Shared<grapplingHookTargetInfo> currentGrapplingHookTargetInfo;
    Shared<grapplingHookTargetInfo> closestTargetInfo;
    Ref<Transform> previousClosestTarget;
    Shared<grapplingHookTargetInfo> previousClosestTargetInfo;
    bool hookTargetsDetected = false;
    int grapplingHookTargetInfoListCount = 0;

    void addNewGrapplingHookTarget(Ref<Transform> newTarget);
    void removeNewGrapplingHookTarget(Ref<Transform> targetToRemove);
    void setCurrentGrapplingHookTargetState(bool state);
    void enableOrDisableGrapplingHookTargets(bool state);
    void enableGrapplingHookTargets();
    void disableGrapplingHookTargets();
    void pauseOrResumeShowGrapplingHookTargets(bool state);

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void pickClosestTarget();
    void handTargetToUsers(Ref<Transform> target);
    void showIcon(const Shared<grapplingHookTargetInfo>& info, bool state);
    void pruneDestroyedTargets();
};

}
