#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class electronicDevice;
class usingDevicesSystem;

/// A dispenser device: using it creates one object from a template at its dispensing place, with an opening and a
/// closing phase that wait for its animation, and an optional stock shown on a 3D text. It closes again when the
/// object leaves its trigger, as when the player carries it away.
class objectDistributorSystem : public Component {
public:
    bool distributorEnabled = true;
    Ref<SceneObject> objectToSpawn;  ///< A template.
    bool useSpawnLimit = false;
    int spawnLimit = 0;  ///< Objects it gives before it is empty, with `useSpawnLimit`.
    bool useUnitsText = false;
    Ref<TextMesh> unitsText;  ///< Shows the stock left.
    Ref<Transform> positionToSpawn;
    std::string animationName;  ///< Opening and closing last while the animation of this name plays.
    Ref<ClipPlayer> mainAnimation;

    // Events
    Event<> eventOnOpenDistributor;
    Event<> eventOnCloseDistributor;
    Event<> eventOnEmptyUnits;
    bool useEventOnObjectInstatiated = false;
    eventParameters::eventToCallWithGameObject evenOnObjectInstantiated;  ///< With the object created.

    Ref<Collider> mainCollider;  ///< Off while busy or empty.
    Ref<electronicDevice> electronicDeviceManager;

    // State
    int currentUnitsAmount = 0;
    Ref<SceneObject> currentObjectSpawned;
    bool objectSpawned = false;
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> usingDevicesManager;

    void spawnObject();
    void removeDeviceFromList();
    void stopDistributorCoroutine() { stopRoutine(distributorRoutine); }

protected:
    void onStart() override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Routine openObjectDistributor();
    Routine closeObjectDistributor();
    RoutineHandle distributorRoutine;
};

}
