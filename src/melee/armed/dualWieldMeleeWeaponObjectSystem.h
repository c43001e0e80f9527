#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;
class hitCombat;

/// The second part of a dual-wield weapon. When the weapon comes into the hand the part moves to the character's left
/// hand and arms a hit trigger of its own; when the weapon leaves, it goes back onto the main weapon.
class dualWieldMeleeWeaponObjectSystem : public Component {
public:
    Ref<hitCombat> mainHitCombat;
    Ref<grabbedObjectMeleeAttackSystem> currentGrabbedObjectMeleeAttackSystem;
    Ref<Transform> meleeWeaponObject;
    Ref<Transform> meleeWeaponParent;  ///< Its place on the main weapon.
    Ref<Transform> meleeWeaponHandTransformReference;  ///< Its local pose in the left hand.
    Ref<Transform> meleeWeaponTransformReference;  ///< Its local pose on the main weapon.

    // The part's own reference points, for surface rays, damage position and cutting
    Ref<Transform> raycastCheckTransfrom;
    Ref<Transform> mainDamagePositionTransform;
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;
    List<Ref<Transform>> raycastCheckTransfromList;

    // State
    Vec3 originalHitCombatColliderSize;
    Ref<BoxCollider> currentHitCombatBoxCollider;
    Vec3 originalHitCombatColliderCenter;
    Ref<Transform> leftHandMountPoint;

    void enableDualWieldMeleeweapobObject(Ref<grabbedObjectMeleeAttackSystem> newGrabbedObjectMeleeAttackSystem,
                                          bool useEventsOnDamageDetected);
    void disableDualWieldMeleeweapobObject();
    void enableOrDisableDualWieldMeleeWeaponObject(bool state);
    void setHitCombatScale(Vec3 newScale);
    void setHitCombatOffset(Vec3 newCenter);
    void setOriginalHitCombatScale();
    void setOriginalHitCombatOffset();
};

}
