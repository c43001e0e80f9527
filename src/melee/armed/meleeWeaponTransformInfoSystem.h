#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;
class meleeWeaponsGrabbedManager;
class meleeWeaponTransformData;

/// Tunes, while playing, where a melee weapon sits in the hand and on the body, and carries the poses found to the
/// weapon types.
class meleeWeaponTransformInfoSystem : public Component {
public:
    bool editWeaponTransformValuesIngame = false;
    Vec3 weaponPosition;  ///< Local position being edited.
    Vec3 weaponRotation;  ///< Local Euler angles being edited.
    Ref<Transform> currentWeaponObjectTransform;
    Ref<SceneObject> currentWeaponMeshGameObject;
    bool showGizmo = false;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<meleeWeaponTransformData> mainMeleeWeaponHandTransformData;
    Ref<meleeWeaponTransformData> mainMeleeWeaponMeshTransformData;

    void toggleEditWeaponTransformValuesIngameStateState();
    void setEditWeaponTransformValuesIngameState(bool state);
    void selectCurrentWeaponObjectInGame();
    void copyTransformValuesToBuffer();
    void pasteTransformValuesToBuffer();
    void cleanPositionsOnScriptable();
    void toggleShowHandleGizmo();

protected:
    void onUpdate() override;

private:
    /// The weapon in the hand, else the body mesh of the roster's selected weapon.
    Ref<Transform> findEditedTransform() const;
    bool editedObjectTaken = false;
};

}
