#pragma once
#include "character/actions/inputToPauseOnActionIfo.h"

namespace Torvane {

class craftingSocket;
class craftingStationSystem;
class craftingSystem;
class playerInputManager;

/// Puts crafted objects from the inventory into the world: a preview follows the point the camera looks at, turns
/// in quarter turns and is confirmed into a placed object; placed objects can be taken back, and placed stations are
/// linked output to input.
class craftingPlacementSystem : public Component {
public:
    // Settings
    bool placementEnabled = true;
    LayerMask layerToPlaceObjects;  ///< Also where stations to link are found.
    LayerMask layerToTakeObjectsBack;
    float maxRaycastDistance = 0;  ///< Metres that the aim ray reaches to place an object.
    float hitPointOffset = 0;  ///< Lift along the surface's normal.
    bool disablePlacementModeOnObjectPlaced = false;
    bool placementActivePaused = false;  ///< While set, placement can be switched neither on nor off.
    float maxSurfaceAngleToPlaceObjects = 0;  ///< Degrees from the character's up direction.
    List<Shared<inputToPauseOnActionIfo>> customInputToPauseOnActionInfoList;
    bool showDebugPrint = false;
    Event<> eventOnEnablePlacement;
    Event<> eventOnDisablePlacement;
    Ref<craftingSystem> mainCraftingSystem;
    Ref<Transform> mainCameraTransform;
    Ref<Collider> mainPlayerCollider;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<SceneObject> playerControllerGameObject;
    bool ignoreDisablePlacementActiveOnCancelInputActionActive = false;
    bool togglePlacementActiveOnCancelInputActionActive = false;

    // State
    bool placementActive = false;
    Ref<SceneObject> currentObjectToPlaceMesh;  ///< The preview.
    bool currentObjectAssigned = false;
    float currentObjectRighRotation = 0;  ///< Degrees about the up axis.
    float currentObjectForwardRotation = 0;  ///< Degrees about the right axis.
    bool objectTakenBack = false;
    std::string lastObjectTakenBackName;
    bool placingObjectPreviouslyTaken = false;
    LayerMask currentLayerMaskToPlaceObject;
    Vec3 objectToPlacePositionOffset;
    bool useCustomLayerMaskToPlaceObject = false;
    bool objectCanBeRotatedOnYAxis = true;
    bool objectCanBeRotatedOnXAxis = false;
    bool attachObjectToSurfaceActive = false;
    Ref<craftingSocket> outputSocket;
    Ref<craftingSocket> inputSocket;
    bool connectingStationsActive = false;
    Ref<craftingStationSystem> firstStationToConnectSelected;
    Ref<craftingStationSystem> secondStationToConnectSelected;
    bool originalPlacementActivePausedState = false;
    RaycastHit hit;

    void setPlacementActiveState(bool state);
    void setCurrentObjectToPlaceMesh(Ref<SceneObject> newObject);
    void selectNextOrPreviousObjectForPlacement(bool state);
    void setPlacementActivePausedState(bool state);
    void setOriginalPlacementActivePausedState() { placementActivePaused = originalPlacementActivePausedState; }
    bool isPlacementActivePaused() const { return placementActivePaused; }
    void setIgnoreDisablePlacementActiveOnCancelInputActionActiveState(bool state)
    {
        ignoreDisablePlacementActiveOnCancelInputActionActive = state;
    }
    void setTogglePlacementActiveOnCancelInputActionActiveState(bool state)
    {
        togglePlacementActiveOnCancelInputActionActive = state;
    }
    void stopUpdateCoroutine() { stopRoutine(updateCoroutine); }
    void updateSystem();
    void confirmToPlaceObject();
    void checkToRemoveStation(Ref<SceneObject> objectToCheck);

    // Input
    void inputRotateObjectToRightOrLeft(bool state);
    void inputRotateObjectToUpOrDown(bool state);
    void inputConfirmToPlaceObject();
    void inputConfirmToAttachObjectToSurfaceDetected();
    void inputConfirmToTakeObjectBackToInventory();
    void inputCancelPlaceObject();
    void inputCheckConnectStationInput();
    void inputCheckRemoveStationInput();
    void inputSelectNextObjectForPlacement();
    void inputSelectPreviousObjectForPlacement();

protected:
    void onStart() override;

private:
    bool inputAvailable() const { return placementEnabled && placementActive; }
    bool placementRaycast(LayerMask mask, RaycastHit& result) const;
    void destroyPreview();
    Routine updateRoutine();

    RoutineHandle updateCoroutine;
};

}
