#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// On a moving carrier (a ship, a platform) with a trigger volume: carries along the bodies and characters that
/// stand inside it.
class updateRigidbodyStateInsideRigidbodySystem : public Component {
public:
    struct rigidbodyInfo {
        Ref<SceneObject> mainObject;
        Ref<Rigidbody> mainRigidbody;
        bool isPlayer = false;
        Ref<playerController> mainPlayerController;
    };

    // Settings
    bool detectObjectsEnabled = true;
    LayerMask layerMask;  ///< Layers carried.
    bool useTagList = false;
    List<Tag> tagList;  ///< Further tags carried.
    bool showDebugPrint = false;
    bool useEventsOnAddObject = false;
    Event<Ref<SceneObject>> eventOnAddObject;
    bool useEventOnRemoveObject = false;
    Event<Ref<SceneObject>> eventOnRemoveObject;
    Ref<Rigidbody> mainRigidbody;  ///< The carrier's; none: this object's.
    Ref<Transform> mainParent;  ///< Carried bodies ride under it.
    Ref<Transform> mainTransform;  ///< The carrier's; none: this object's.

    // State
    bool objectsOnList = false;
    List<Ref<SceneObject>> carriedObjectList;
    List<Shared<rigidbodyInfo>> rigidbodyInfoList;
    Vec3 lastPosition;
    Vec3 lastEulerAngles;
    Ref<Rigidbody> currentRigidbody;
    Shared<rigidbodyInfo> currentRigidbodyInfo;

    void addCarriedObject(Ref<SceneObject> objectToAdd);
    void removeCarriedObject(Ref<SceneObject> objectToRemove);
    void removeAllObjects();
    bool checkIfObjectOnList(Ref<SceneObject> objectToCheck) const;
    void checkNullObjects();

protected:
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkTriggerInfo(Ref<Collider> other, bool isEnter);
    bool isCarriedKind(Ref<SceneObject> candidate) const;
    int recordIndexOf(Ref<Rigidbody> body) const;
    void releaseRecord(rigidbodyInfo& info);
    void recordCarrierPose();
};

}
