#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class vehicleHUDManager;

/// Turns a vehicle template into a new vehicle, as a bake call: it swaps or removes the meshes of named parts, names
/// the vehicle's objects, runs the hub's parts update, and applies a list of settings through wired events.
class vehicleBuilder : public Component {
public:
    /// One named part whose mesh is kept, swapped or removed.
    struct vehiclePartInfo {
        std::string Name;
        bool useVehiclePart = true;
        bool moveMeshParentInsteadOfPart = false;
        Ref<Transform> vehicleMeshParent;
        Ref<SceneObject> currentVehicleMesh;
        Ref<SceneObject> newVehicleMesh;  ///< A template; cleared once built.
        bool objectAlwaysUsed = false;
        List<Ref<SceneObject>> extraVehiclePartMeshesList;
        bool temporalVehicleMeshInstantiated = false;
        Ref<SceneObject> temporalVehicleMesh;  ///< An editor preview.
        Ref<SceneObject> temporalNewVehicleMesh;
        bool useEventOnUseVehiclePartEnabled = false;
        Event<> eventOnUseVehiclePartEnabled;
        bool useEventOnUseVehiclePartDisabled = false;
        Event<> eventOnUseVehiclePartDisabled;
        Vec3 newVehicleMeshPositionOffset;
        Vec3 newVehicleMeshEulerOffset;
        Vec3 originalMeshParentPosition;
        Vec3 originalMeshParentEulerAngles;
        bool expandElement = false;
        bool showHandleTool = true;
    };

    /// One setting handed to the vehicle through its events.
    struct vehicleSettingsInfo {
        std::string Name;
        bool useBoolState = false;
        bool boolState = false;
        Event<bool> eventToSetBoolState;
        bool useFloatValue = false;
        float floatValue = 0;  ///< Sent by `eventToSetFloatValue`, with `useFloatValue`; its meaning is the listener's.
        Event<float> eventToSetFloatValue;
        bool expandElement = false;
    };

    std::string vehicleName;
    std::string prefabsPath;  ///< A project folder for vehicle templates.
    LayerMask layerToPlaceVehicle;
    float placeVehicleOffset = 2;  ///< Metres above the hit point.
    bool showGizmo = false;
    bool showGizmoLabel = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0;
    bool useHandle = false;
    Ref<SceneObject> vehicle;  ///< The vehicle's controller object.
    Ref<SceneObject> vehicleCamera;
    Ref<Transform> vehicleViewTransform;
    Ref<vehicleHUDManager> mainVehicleHUDManager;
    List<Shared<vehiclePartInfo>> vehiclePartInfoList;
    List<Shared<vehicleSettingsInfo>> vehicleSettingsInfoList;
    Shared<vehiclePartInfo> currentVehiclePartInfo;
    Shared<vehicleSettingsInfo> currentVehicleSettingsInfo;
    bool placeVehicleInScene = false;
    std::string buildVehicleExplanation =
        "Add colliders on the vehicle layer, with a vehicle damage receiver on each, and then run the vehicle hub's "
        "parts update.";

    // Design time
    void buildVehicle();
    void adjustVehicleSettingsFromEditor();
    void removeTemporalVehicleParts();
    void getMeshParentTransformValues();
    void alignViewWithVehicleCameraPosition();
    void setEditorCameraPosition(Ref<Transform> transformToUse);
    void setVehicleName(std::string newValue) { vehicleName = std::move(newValue); }

private:
    void buildVehicleParts();
    void nameVehicleObjects();
    void placeInFrontOfEditorCamera();
    void resetPartPreviews();
    void updateComponent(std::string_view change);
};

}
