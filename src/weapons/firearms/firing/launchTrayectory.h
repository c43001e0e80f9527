#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;

/// Draws the arc that a thrown projectile will follow, from the muzzle to where the camera aims, and can mark the
/// landing point. It is only a preview: the firing component works out the real launch on its own.
class launchTrayectory : public Component {
public:
    // Settings
    LayerMask layer;  ///< What the landing ray hits.
    float width = 0;  ///< Metres across the line that shows the arc.
    float numberOfPoints = 0;  ///< Segments of the arc, a whole number.
    float animationSpeed = 0;
    float tillingOffset = 0;
    bool animateTexture = false;
    Color textureColor;
    bool useMaxDistanceWhenNoSurfaceFound = false;  ///< Without a hit, aim this far along the ray.
    float maxDistanceWhenNoSurfaceFound = 0;  ///< Metres along the view that the aim takes when the ray meets nothing.
    bool raycastCheckingEnabled = true;  ///< The landing ray is unlimited; otherwise as long as the distance above.
    bool checkIfLockedCameraActive = false;
    bool checkForPlayerCollider = false;
    Ref<Collider> playerCollider;
    bool showTargetPositionIcon = false;
    Ref<SceneObject> targetPositionIcon;
    bool rotateTargetPositionIcon = false;
    float rotateTargetPositionIconSpeed = 0;  ///< Degrees a second.
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> shootPosition;  ///< The arc's start, set to the first muzzle.
    Ref<SceneObject> character;  ///< Its up axis bends the arc.
    Ref<Transform> mainCameraTransform;
    Ref<LineRenderer> lineRenderer;
    bool showGizmo = false;

    // State
    bool parableEnabled = false;
    float currentAnimationOffset = 0;
    Vec3 rayPoint;
    RaycastHit hit;
    bool rayColliding = false;
    float hitDistance = 0;
    Vec3 startPosition;
    Vec3 endPosition;
    Vec3 currentRendererPosition;
    float currentRaycastDistance = 0;
    Vec3 raycastDirection;
    Vec3 raycastOrigin;
    Ray newRay;

    void changeParableState(bool state);
    void stopUpdateRoutine();
    void setMainCameraTransform(Ref<Transform> newTransform) { mainCameraTransform = newTransform; }
    void updateTrayectoryState();
    Vec3 getParablePoint(Vec3 start, Vec3 end, float t);
    void updateShowTargetPositionIcon(bool surfaceLocated);

protected:
    void onStart() override;

private:
    Routine runUpdate();

    RoutineHandle mainRoutine;
};

}
