#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class projectileSystem;

/// An energy or melee shield that catches deflectable shots, holds them, and throws them back at their shooters or
/// wherever its owner aims. It sits on an object of the layer that projectiles name as their armor layer.
class armorSurfaceSystem : public Component {
public:
    bool armorActive = true;
    Ref<SceneObject> armorOwner;  ///< The new owner of returned shots; this object when empty.

    // Returning
    bool useMinAngleToReturnProjectileToOwner = false;
    float minAngleToReturnProjectileToOwner = 0;  ///< Degrees from the player's forward axis.
    bool throwProjectilesToPreviousOwnerEnabled = true;
    bool useNewDamageLayerOnReturnProjectiles = false;
    LayerMask newDamageLayerOnReturnProjectiles;
    bool setUseCustomIgnoreTagsOnReturnProjectilesState = false;
    bool useCustomIgnoreTagsOnReturnProjectilesState = false;
    List<Tag> customTagsToIgnoreOnReturnProjectilesList;

    List<Ref<projectileSystem>> projectilesStored;  ///< In the order they were caught.

    bool returnProjectilesOnContact = false;
    Event<> eventToReturnProjectilesOnContact;
    bool useEventOnDeflectProjectilesActivated = false;
    Event<> eventOnDeflectProjectilesActivated;

    Ref<BoxCollider> mainCollider;

    // State
    bool changeArmorStateActive = false;  ///< A delayed change is pending.

    void addProjectile(Ref<projectileSystem> projectile);
    void throwProjectilesStored(Vec3 targetPosition);
    void throwProjectilesStoredCheckingDirection(Ref<Transform> playerTransform, Ref<Transform> cameraTransform);
    bool thereAreProjectilesStored() const { return !projectilesStored.empty(); }
    void destroyProjetilesOnShield();

    bool isArmorEnabled() const { return armorActive; }
    void setArmorActiveState(bool state);
    void setEnableArmorSurfaceStateWithDuration(float delay, bool stateBefore, bool stateAfter);
    void stopSetEnableArmorSurfaceStateWithDurationCoroutine();
    void setNewArmorOwner(Ref<SceneObject> newOwner) { armorOwner = newOwner; }
    void setTriggerScaleValues(Vec3 center, Vec3 size);

protected:
    void onStart() override;

private:
    Routine changeStateAfterDelay(float delay, bool stateBefore, bool stateAfter);

    RoutineHandle changeStateCoroutine;
};

}
