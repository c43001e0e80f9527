#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class waterSurfaceSystem;

/// A body of water: a character who comes in swims, and leaves the swim as he comes out. Vehicles that drive in may
/// lose their doors, their passengers, their speed or their weight, or blow up after a while.
class swimTriggerSystem : public Component {
public:
    // Settings
    Tag tagToCheck;
    bool swimZoneActive = true;
    Ref<Transform> swimZoneTransform;  ///< At the surface; handed to the swim mode.
    Ref<Collider> mainTrigger;
    bool updateSurfaceTransformDynamically = false;  ///< The swimmer follows `mainWaterSurfaceSystem`'s waves.
    Ref<waterSurfaceSystem> mainWaterSurfaceSystem;

    // Vehicles
    bool checkVehiclesOnEnteringWater = false;
    bool checkVehiclesOnExitingWater = false;
    LayerMask vehicleLayerToCheck;
    bool disableVehiclesInteractionOnEnterWater = false;  ///< Nobody gets in or out by the doors.
    bool ejectPassengersOnVehicleOnEnterWater = false;
    bool explodeVehiclesAfterXTime = false;
    float timeToExplodeVehiclesAfterXTime = 0;  ///< Seconds.
    bool setVehicleGravityForce = false;  ///< Restored as the vehicle leaves.
    float newVehicleGravityForce = 0;
    bool reduceVehicleSpeedOnEnterWater = false;  ///< Not restored.
    float reducedVehicleSpeedMultiplier = 0;

    // Remote events, on the character or the vehicle's part
    bool useRemoteEvents = false;
    bool useRemoteEventOnSwimStart = false;
    List<std::string> remoteEventNameListOnSwimStart;
    bool useRemoteEventOnSwimEnd = false;
    List<std::string> remoteEventNameListOnSwimEnd;

    // Drawing in an editor
    bool showGizmo = false;
    Color gizmoColor = Color::red;
    float gizmoRadius = 0.1f;

    // State
    List<Ref<SceneObject>> vehicleDetectedList;
    Ref<SceneObject> currentPlayer;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkCharacter(Ref<Collider> other, bool entering);
    void checkVehicle(Ref<Collider> other, bool entering);
};

}
