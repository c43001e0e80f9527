#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A climb zone. As a trigger volume it switches the player's climb check on as he enters and, if so set, off as he
/// leaves, and may grab the surface at once. On a climbable surface's own object it is a marker that the free climber
/// reads when his rays hit the surface: not climbable, grabbed by a direct press despite the tag rules, slid down,
/// frozen, or ridden as a moving object.
class freeClimbZoneSystem : public Component {
public:
    // Settings
    Tag tagToCheck;  ///< The player object's tag.
    bool climbZoneActive = true;
    bool activateClimbCheckOnTriggerEnter = true;
    bool stopClimbOnTriggerExit = false;  ///< Leaving switches the climb check off, and ends a climb.
    bool activateClimbStateAutomaticallyOnEnter = false;  ///< Entering also grabs the surface.
    bool climbAutomaticallyOnlyIfPlayerOnAir = false;

    // As a marker on the surface
    bool ignoreSurfaceToClimbEnabled = false;  ///< Not climbable.
    bool allowClimbSurfaceOnInputEnabled = false;  ///< A direct press grabs it whatever its tag.
    bool activateAutoSlideDownOnSurface = false;  ///< The climber slides down it.
    bool movementInputDisabledOnSurface = false;  ///< The climber cannot move on it.
    bool setPlayerAsChild = false;  ///< The climber rides `playerParentTransform` while on it.
    Ref<Transform> playerParentTransform;

    // State
    Ref<SceneObject> currentPlayer;  ///< The last tagged object that entered or left.

    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    bool isIgnoreSurfaceToClimbEnabled() const { return ignoreSurfaceToClimbEnabled; }
    void setIgnoreSurfaceToClimbEnabledState(bool state) { ignoreSurfaceToClimbEnabled = state; }
    bool isAllowClimbSurfaceOnInputEnabled() const { return allowClimbSurfaceOnInputEnabled; }
    Ref<Transform> checkPlayerParentState() const { return setPlayerAsChild ? playerParentTransform : nullptr; }

protected:
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }
};

}
