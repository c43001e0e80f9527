#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;

/// Throws an object (a grenade, a stone, a charm) along an arc that lands where the camera aims. Three inputs, in
/// this order: find the aim point, make the object in the hand, throw it. The throw covers the distance at 20 m of
/// travel a second, and rises enough to beat gravity over that time. The thrown object may hurt what it hits on the
/// thrower's behalf, and may take part in gravity rooms.
class throwObjectTrayectorySystem : public Component {
public:
    // Settings
    bool throwObjectEnabled = true;
    LayerMask layerToCheckThrowObject;  ///< What the aim rays hit.
    float maxRaycastDistance = 30;  ///< Metres of the aim ray.
    bool useInfiniteRaycastDistance = false;
    bool useMaxDistanceWhenNoSurfaceFound = false;
    float maxDistanceWhenNoSurfaceFound = 0;  ///< Metres along the aim when it finds nothing.
    Ref<SceneObject> objectToThrow;  ///< The template made in the hand.
    bool addLaunchObjectComponent = false;  ///< The thrown object hurts what it hits, on the thrower's behalf.
    bool addGrabbedObjectStateComponent = false;  ///< The thrown object takes part in gravity rooms.
    bool rotateObjectTowardThrowDirection = false;
    bool checkIfLockedCameraActive = false;  ///< A camera that is not free aims along the rig's own ray.
    bool ignoreCollisionsWithPlayerEnabled = true;
    bool throwInCustomTransformDirection = false;
    Ref<Transform> customTransformDirection;
    float customThrowDirectionAmount = 400;  ///< Speed along `customTransformDirection`'s forward.
    bool showGizmo = false;
    Ref<playerCamera> mainPlayerCamera;
    Ref<SceneObject> playerGameObject;  ///< The thrower.
    Ref<Transform> throwPosition;  ///< Where the object is held; this object when empty.
    Ref<Transform> targetPositionTransform;  ///< The aim point until a ray finds one, and the fallback ray's start.
    Ref<Transform> mainCameraPivotTransform;  ///< Its up axis parts height from distance.
    Ref<Transform> mainCameraTransform;  ///< Where the aim starts and looks.
    Ref<Collider> playerCollider;

    // State
    Ref<SceneObject> currentObjectToThrow;
    Ref<Rigidbody> currentObjectToThrowRigidbody;
    Vec3 currentThrowSpeed;
    Vec3 currentTargetPosition;
    Vec3 raycastOrigin;
    Vec3 raycastDirection;
    Ray aimRay;
    RaycastHit hit;

    void inputCalculateThrowDirection();
    void inputInstantiateObject();
    void inputThrowObject();

    void calculateThrowDirection();
    void instantiateObject();
    void setCurrentObjectToThrow(Ref<SceneObject> newObject);
    void throwObject();
    /// The starting velocity of the arc from the origin to the target.
    Vec3 getParableSpeed(Vec3 origin, Vec3 target) const;

private:
    /// A ray from `origin` that looks on through the thrower's own collider.
    bool castPastThrower(Vec3 origin, float distance, Vec3& point);
};

}
