#pragma once
#include "damage/display/healthElementInfo.h"
#include "platform/gameplay.h"

namespace Torvane {

class health;
class playerCamera;
class playerController;
class scanElementInfo;
class vehicleHUDManager;

/// The scanner visor, which reads out what the player looks at. The scanner input toggles it: the view goes to first
/// person, the visor's camera, overlay and panel show, and a ray from the main camera looks for `scanElementInfo`
/// objects. Holding the input on one fills the bar; when it is full the object's name and description show. The
/// weak-spot option also labels a scanned character's or vehicle's weak spots with their damage multipliers.
class scannerSystem : public Component {
public:
    // Settings
    bool scannerSystemEnabled = false;
    bool infiniteScanDistance = false;
    float scanDistance = 0;  ///< Metres.
    bool scanDistanceAffectedByZoom = false;
    float scanDistanceExtraWithZoom = 0;  ///< Metres added at each zoom in.
    LayerMask layer;
    bool ignoreChangeToFirstPersonEnabled = false;  ///< The visor keeps the view as it is.
    bool removeLocatedObjectIfDisabledOnScene = true;
    float initialCameraFov = 0;  ///< Degrees, unzoomed.
    float zoomCameraFov = 0;  ///< Degrees.
    float fovChangeSpeed = 0;  ///< Degrees per second; 0 or less changes at once.
    float scanSpeed = 0;  ///< Progress per second.
    float scaneIconMovementSpeed = 0;  ///< Pixels (or canvas units) per second; 0 or less moves at once.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;  ///< Pixels.
    bool useAutoScanner = false;  ///< Scans without holding the input.
    std::string scanCompleteString = "SCAN COMPLETED";
    std::string scanVisorActiveString = "SCAN VISOR ACTIVE";
    std::string scanningString = "SCANNING...";
    std::string emptyScannerInfoString = "...";
    bool useWeakSpotScanner = false;
    std::string scannerAnimationName = "scannerTarget";
    Event<> eventOnScannerEnabled;
    Event<> eventOnScannerDisabled;

    // Scene
    Ref<SceneObject> scannerHUD;
    Ref<SceneObject> scannerCameraUI;
    Ref<Camera> scannerMainCamera;
    Ref<SceneObject> scanIcon;
    Ref<RectTransform> scanIconRect;
    Ref<RectTransform> iconRectTransform;
    Ref<ClipPlayer> iconAnimation;
    Ref<Slider> slider;
    Ref<Text> objectName;
    Ref<Text> objectInfo;
    Ref<Text> scanStatus;
    Ref<SceneObject> healthInfoParent;
    Ref<SceneObject> healthElement;
    Ref<Text> objectScannedHealthNameText;
    Ref<Text> objectScannedHealthAmountText;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> playerControllerManager;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;  ///< The rig's when empty.

    // State
    bool holdScannerInputActive = false;
    bool scannerModeIsActivated = false;  ///< The visor is on.
    bool zoomActive = false;
    bool isFirstPersonView = false;  ///< The view when the visor was turned on.
    float originalScannerCameraFov = 0;
    float targetScannerCameraFov = 0;
    bool lookingObject = false;  ///< The ray rests on a scannable object.
    Ref<SceneObject> scannedObject;
    bool objectToScanLocated = false;
    Ref<scanElementInfo> currentObjectToScan;
    Ref<SceneObject> currentGameObjectInScanner;
    Ref<health> currentScannedObjectHealth;
    Ref<vehicleHUDManager> currentScannedVehicle;
    List<Shared<healthElementInfo>> healtWeakSpotList;
    float distanceToScan = 0;
    float originalScanDistance = 0;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    Vec3 screenPoint;
    bool targetOnScreen = false;
    Vec3 centerScreen;
    float currentDistanceToTarget = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    bool pauseEnableOrDisableScannerCameraElement = false;

    // Input
    void inputHoldScanner();
    void inputReleaseScanner();

    // The visor
    void activateScanner();
    void enableScanner();
    void disableScanner();
    void enableOrDisableScannerZoom(bool state);
    void checkScanDistance(bool state);
    bool isScannerActivated() const { return scannerModeIsActivated; }
    bool playerIsBusy() const;
    void enableOrDisableScannerCamera(bool state);
    void toggleScannerCameraElement();
    void setPauseEnableOrDisableScannerCameraElementState(bool state)
    {
        pauseEnableOrDisableScannerCameraElement = state;
    }
    void togglePauseEnableOrDisableScannerCameraElementState()
    {
        pauseEnableOrDisableScannerCameraElement = !pauseEnableOrDisableScannerCameraElement;
    }
    void setScannerSystemEnabledState(bool state) { scannerSystemEnabled = state; }
    /// Design time: switches the visor on or off in the template itself.
    void setScannerSystemEnabledStateFromEditor(bool state)
    {
        setScannerSystemEnabledState(state);
        updateComponent();
    }
    /// Only marks the component as changed for an editor; a bake writes the values themselves.
    void updateComponent() {}

    // Scanning
    void executeScanner();
    void objectChecked();
    void reset();
    void setScannedObjectInfo();
    void addHealthWeakSpotList();
    void checkScannerCameraFov();

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void enableOrDisableScannerCameraComponents(bool state);
    void followLocatedObject();
    void placeIcon();
    void updateWeakSpotLabels();
    void castScanRay();
    /// Projects a point with the main camera; whether it is on screen.
    bool projectToScreen(Vec3 position, Vec3& point) const;
    Shared<healthElementInfo> labelAt(int index);
    void hideLabelsFrom(int index);
    void changeFov(float target);
    Routine changeFovRoutine();
    RoutineHandle fovRoutine;
};

}
