#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class externalControllerBehavior;
class windOnObjectState;

/// A force zone: wind, a fan, a current. The scene reports what enters and leaves it; each frame it pushes all of it
/// along its direction, characters, vehicles and other bodies each by their own strength, a gliding character
/// through his paraglider, and keeps the objects' wind state up to date.
class addForceToObjectSystem : public Component {
public:
    struct rigidbodyInfo {
        bool isPlayer = false;
        Ref<SceneObject> mainObject;
        Ref<Rigidbody> mainRigidbody;
        Ref<externalControllerBehavior> mainExternalControllerBehavior;  ///< The character's paraglider.
        Ref<windOnObjectState> mainWindOnObjectState;
        bool isVehicle = false;
        bool applyWindOnObject = false;
        bool ignoreForcesOnVehicleIfWindActive = false;
    };

    // Settings
    bool affectToPlayerOnlyOnAIr = false;
    bool affectOnlyOnParagliderActive = false;  ///< In the air, hand the push to the paraglider instead.
    float forceAmountOnParaglider = 0;  ///< m/s added to the glide.
    float forceAmountCharacters = 0;
    /// Push on loose bodies, in newtons (or per the force mode), along `forceDirection`.
    float forceAmountRegularObjects = 0;
    float forceAmountVehicles = 0;
    ForceMode forceModeCharacters = ForceMode::force;
    ForceMode forceModeRegularObjects = ForceMode::force;
    ForceMode forceModeVehicles = ForceMode::force;
    bool checkPlayerEnabled = true;
    Tag playerTag = "Player";
    bool checkVehiclesEnabled = false;  ///< A vehicle's part counts as the vehicle.
    bool useLayerToCheck = false;
    LayerMask layerToCheck;
    bool checkWindObjectStateEnabled = false;
    bool ignoreForcesOnVehicleIfWindActive = false;  ///< A vehicle with a wind state gets wind but no push.
    Ref<Transform> windDirectionTransform;  ///< Its forward is the wind's direction.
    float windForce = 0;  ///< Newtons of wind given to the wind states inside, before a boat's own factors.
    bool updateWindDirectionOnUpdate = false;  ///< Off, the zone does nothing in play.
    Ref<Transform> forceDirection;  ///< Its forward is the push's direction.

    // State
    List<Shared<rigidbodyInfo>> rigidbodyInfoList;
    bool objectsDetected = false;
    bool pauseUpdateForces = false;
    Vec3 forceDirectionForward;
    Shared<rigidbodyInfo> currentRigidbodyInfo;

    void addNewObject(Ref<SceneObject> newObject);
    void removeObject(Ref<SceneObject> objectToRemove);
    void removeAllObjects();
    void setPauseUpdateForcesState(bool state) { pauseUpdateForces = state; }
    void setWindDetectedStateOnAllObjects(bool state);
    void setWindForceValue(float newValue) { windForce = newValue; }

protected:
    void onUpdate() override;

private:
    bool passesLayerAndTag(Ref<SceneObject> candidate) const;
    Ref<SceneObject> vehicleOrSelf(Ref<SceneObject> candidate, bool& isVehicle) const;
    void dropMissingObjects();
    void release(rigidbodyInfo& info);
};

}
