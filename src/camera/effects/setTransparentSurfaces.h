#pragma once
#include "camera/effects/setTransparentSurfacesSystem.h"

namespace Torvane {

class playerController;

/// Looks along a segment between two points near the camera and the player, and has the scene's
/// `setTransparentSurfacesSystem` make whatever lies on it see-through.
class setTransparentSurfaces : public Component {
public:
    // Settings
    bool checkSurfaceEnabled = true;
    bool checkSurfaceActiveAtStart = false;
    Ref<Transform> rayOriginPositionFreeCamera;
    Ref<Transform> rayTargetPositionFreeCamera;
    Ref<Transform> rayOriginPositionLockedCamera;
    Ref<Transform> rayTargetPositionLockedCamera;
    LayerMask layer;  ///< Surfaces that can fade.
    float capsuleCastRadius = 0.3f;  ///< Metres: radius of the capsule cast between the ray's origin and target.
    bool useCustomShader = false;
    Ref<Shader> customShader;  ///< For the surfaces this player finds first.
    std::string mainManagerName = "Set Transparent Surfaces Manager";

    bool useEventsOnStartCheckSurface = false;
    Event<> eventOnStartCheckSurface;
    bool useEventsOnStopCheckSurface = false;
    Event<> eventOnStopCheckSurface;
    bool useEventOnSurfaceFound = false;
    Event<> eventOnSurfaceFound;  ///< A frame that begins a run of frames with surfaces in the way.
    bool useEventOnNoSurfaceFound = false;
    Event<> eventOnNoSurfaceFound;

    Ref<playerController> playerControllerManager;
    int playerID = 0;

    bool showGizmo = false;
    Color sphereColor = Color::green;
    Color cubeColor = Color::red;

    // State
    bool checkSurfaceActive = false;
    bool lockedCameraActive = false;  ///< Look between the locked camera's points; set by the rig.
    Ref<setTransparentSurfacesSystem> setTransparentSurfacesManager;
    bool playerLocated = false;
    List<Ref<SceneObject>> currentSurfaceGameObjectFoundList;  ///< What this player claims.
    List<Ref<SceneObject>> surfaceGameObjectList;  ///< What was in the way this frame.
    bool surfaceFound = false;
    bool surfaceFoundPreviously = false;
    bool playerIsUsingDevices = false;
    bool playerIsUsingDevicesPreviously = false;
    List<RaycastHit> hits;
    float distanceToTarget = 0;
    Vec3 rayDirection;
    Vec3 point1;
    Vec3 point2;
    Ref<Transform> currentRayOriginPosition;
    Ref<Transform> currentRayTargetPosition;
    Ref<SceneObject> currentSurfaceGameObjectFound;
    Shared<setTransparentSurfacesSystem::surfaceInfo> currentSurfaceInfo;  ///< The one being looked at.

    void setCheckSurfaceActiveState(bool state);
    void setLockedCameraActiveState(bool state) { lockedCameraActive = state; }
    void checkSurfacesToRemove();
    void changeSurfacesToTransparentOrRegularTemporaly(bool state);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// The manager's surfaces that this player found and claims.
    List<int> claimedSurfaceIndices() const;
    void checkDeviceUse();
    void claimSurfacesInTheWay();
    void releaseSurfacesOutOfTheWay();
};

}
