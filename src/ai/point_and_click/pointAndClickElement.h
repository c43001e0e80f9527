#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerNavMeshSystem;

/// An object that point-and-click control treats specially when tapped: a device to walk to and use, a vehicle, a
/// friend or an enemy. It says where the character should stand and what the panel shows.
class pointAndClickElement : public Component {
public:
    enum class typeOfObject { device = 0, vehicle = 1, friend_ = 2, enemy = 3 };

    bool elementEnabled = true;
    typeOfObject elementType = typeOfObject::device;
    Ref<SceneObject> objectToUse;
    Ref<Transform> positionForNavMesh;
    bool useFrontRearPositionForNavMesh = false;
    Ref<Transform> frontPositionForNavMesh;
    Ref<Transform> rearPositionForNavMesh;
    bool useCustomElementMinDistance = false;
    float customElementMinDistance = 0;
    bool useOnOffDeviceState = false;  ///< Switched on and off by the two buttons.
    bool isPickup = false;  ///< Destroyed once used through the start button.
    bool disablePanelAfterUse = false;
    bool activePanelAfterStopUse = false;
    bool followObjectToUsePosition = false;
    Ref<Transform> objectToFollow;
    bool useElementTextInfo = false;
    std::string elementTextInfo;
    bool useCustomElementName = false;
    std::string customElementName;
    LayerMask layerForElements;  ///< Only these colliders count for the trigger.
    Event<> activateElementEvent;
    Event<> deactivateElementEvent;
    bool useEventsOnHover = false;
    Event<> eventOnHoverOn;
    Event<> eventOnHoverOff;
    Ref<Collider> mainCollider;
    bool showGizmo = false;
    Color gizmoLabelColor{0, 1, 0, 1};
    Color gizmoColor = Color::white;
    float gizmoRadius = 0.3f;

    // State
    bool usingElement = false;
    bool hovervingPointAndClickElement = false;
    List<Ref<playerNavMeshSystem>> playerNavMeshSystemList;
    bool elementInstantiated = false;

    Ref<Transform> getPositionForNavMesh(Vec3 playerPosition) const;
    bool isDevice() const { return elementType == typeOfObject::device; }
    bool isFriend() const { return elementType == typeOfObject::friend_; }
    bool isEnemy() const { return elementType == typeOfObject::enemy; }
    bool isVehicle() const { return elementType == typeOfObject::vehicle; }
    Ref<SceneObject> getElementToUse() const { return objectToUse; }
    std::string getPointAndClickElementTextInfo() const { return elementTextInfo; }
    bool checkIfRemove() const { return isPickup; }
    void removeElement();
    void setHoveringPointAndClickElementState(bool state);
    void setElementEnabledState(bool state);
    void usePointAndClickElement();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Ref<playerNavMeshSystem> pointAndClickOf(Ref<Collider> other) const;
};

}
