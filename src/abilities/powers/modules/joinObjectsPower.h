#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class ParticleSystem;
class checkCollisionType;
class otherPowers;

/// A power that marks two objects one after the other and pulls them together until they touch or time runs out. An
/// object that takes no forces is an anchor at the point picked on it.
class joinObjectsPower : public Component {
public:
    bool powerEnabled = true;
    Ref<otherPowers> powersManager;
    float joinObjectsForce = 40;  ///< Pull for each kilogram.
    LayerMask layer;
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> impactParticles;  ///< Template of the mark at each picked point.
    Ref<SceneObject> playerGameObject;  ///< The thrower given to the pulled objects.
    float timeToRemoveJoin = 5;  ///< Seconds before the join ends by itself.
    float extraForceOnVehicles = 1;
    bool useForceMode = false;
    ForceMode forceModeObject1 = ForceMode::force;
    ForceMode forceModeObject2 = ForceMode::force;

    // State
    Ref<Transform> joinObject1;
    Ref<Transform> joinObject2;
    Ref<SceneObject> joinParticles1;
    Ref<SceneObject> joinParticles2;
    Vec3 joinDirection1;
    Vec3 joinDirection2;
    Vec3 joinPosition1;
    Vec3 joinPosition2;
    bool joinKinematic1 = false;  ///< Takes no forces: an anchor at `joinPosition1`.
    bool joinKinematic2 = false;
    bool joinObjects = false;  ///< A join is running.
    RaycastHit hit;
    Ref<checkCollisionType> currentCheckCollisionType1;
    Ref<checkCollisionType> currentCheckCollisionType2;
    Ref<Rigidbody> currentRigidbody1;
    Ref<Rigidbody> currentRigidbody2;
    Vec3 heading1;
    Vec3 heading2;
    Ref<ParticleSystem> particles1;
    Ref<ParticleSystem> particles2;
    bool currentRigidbody1IsVehicle = false;
    bool currentRigidbody2IsVehicle = false;
    float lastTimeJoined = 0;

    void activatePower();
    void removeObjectsjoin();
    void addForce(Vec3 direction, Ref<Rigidbody> body, ForceMode mode, bool isVehicle);

protected:
    void onPhysicsStep() override;

private:
    void markObject(Ref<Transform>& object, Ref<SceneObject>& marker, Ref<ParticleSystem>& particles, bool& kinematic,
                    Vec3& anchor, bool& isVehicle);
};

}
