#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Names the kind of surface that a blow or a thrown weapon meets on this object (or on the character or vehicle that
/// owns the part that was hit), so that the combat systems play its sounds and effects, and fires its own events.
class meleeAttackSurfaceInfo : public Component {
public:
    bool surfaceEnabled = true;
    std::string surfaceName;  ///< Matched against the combat systems' surface lists.

    // A weapon thrown into this surface
    bool useOffsetTransformOnWeaponThrow = false;
    Ref<Transform> offsetTransformOnWeaponThrow;  ///< Teleporting to the weapon goes here.
    bool useOffsetDistanceOnWeaponThrow = false;
    float offsetDistanceOnWeaponThrow = 0;
    bool disableInstaTeleportOnThisSurface = false;
    bool setAttachMeleeWeaponOnSurfaceValue = false;
    bool attachMeleeWeaponOnSurfaceValue = false;  ///< Whether a thrown weapon sticks, when the flag above is set.

    // Durability of the weapon that hits it
    bool ignoreDurability = false;
    float extraDurabilityMultiplier = 0;

    // Events
    bool useEventOnSurfaceDetected = false;
    Event<> eventOnSurfaceDeteceted;
    bool useEventOnThrowWeapon = false;
    Event<> eventOnThrowWeapon;
    bool useEventOnReturnWeapon = false;
    Event<> eventOnReturnWeapon;
    bool useRemoteEvent = false;
    List<std::string> remoteEventNameList;  ///< Sent to this object, as far as the weapon includes them.
    bool useRemoteEventOnWeapon = false;
    List<std::string> remoteEventOnWeaponNameList;  ///< Sent to the weapon.

    bool showDebugPrint = false;

    // State
    bool ignoreSurfaceActive = false;
    std::string originalSurfaceName;

    const std::string& getSurfaceName() const { return surfaceName; }
    bool isSurfaceEnabled() const { return surfaceEnabled && !ignoreSurfaceActive; }
    void setNewSurfaceName(std::string newSurfaceName) { surfaceName = std::move(newSurfaceName); }
    void setOriginalSurfaceName() { surfaceName = originalSurfaceName; }
    void setIgnoreSurfaceActiveState(bool state) { ignoreSurfaceActive = state; }
    void setUseRemoteEventState(bool state) { useRemoteEvent = state; }
    void setUseRemoteEventOnWeaponState(bool state) { useRemoteEventOnWeapon = state; }
    void checkEventOnSurfaceDetected();
    void checkEventOnThrowWeapon();
    void checkEventOnReturnWeapon();

protected:
    void onStart() override { originalSurfaceName = surfaceName; }
};

}
