#pragma once
#include "damage/health/health.h"

namespace Torvane {

class vehicleHUDManager;

/// Finds the health behind any object, and passes damage, healing, questions and noise on to it.
class applyDamage {
public:
    // TODO(damage): ask the first health found on the object or below it
    static bool checkIfDeadOnObjectChilds(Ref<SceneObject> target) { return false; }
    // TODO(damage): ask the object's health
    static bool checkIfWeakSpotListContainsTransform(Ref<SceneObject> target, Ref<Transform> spot) { return false; }
    // TODO(damage): ask the object's health
    static bool isCharacter(Ref<SceneObject> target) { return false; }
    // TODO(damage): ask the object's health or its rider system
    static bool isVehicle(Ref<SceneObject> target) { return false; }
    // TODO(damage): ask the object's character controller
    static bool isUsingGenericModelActive(Ref<SceneObject> target) { return false; }
    // TODO(damage): ask the object's health
    static Ref<SceneObject> getCharacter(Ref<SceneObject> target) { return {}; }
    // TODO(damage): ask the object's health
    static Ref<SceneObject> getVehicle(Ref<SceneObject> target) { return {}; }
    // TODO(damage): ask the object's health
    static Ref<SceneObject> getCharacterOrVehicle(Ref<SceneObject> target) { return {}; }
    // TODO(damage): ask the object's health
    static Ref<Transform> getPlaceToShoot(Ref<SceneObject> target) { return {}; }
    // TODO(damage): ask the object's health
    static List<Shared<health::weakSpot>> getCharacterWeakSpotList(Ref<SceneObject> target) { return {}; }
    // TODO(damage): ask the object's health
    static Ref<vehicleHUDManager> getVehicleHUDManager(Ref<SceneObject> target) { return {}; }
    // TODO(damage): tell every brain within the radius
    static void sendNoiseSignal(float noiseRadius, Vec3 noisePosition, LayerMask layer, float noiseDecibels,
                                bool forceNoiseDetection, bool showNoiseDetectionGizmo, int noiseID)
    {}
};

}
