#pragma once
#include "movement/bodies/customCharacterControllerBase.h"

namespace Torvane {

/// What the two animator-driven bodies share: the controller's values become the float parameters "Horizontal" (the
/// turn) and "Vertical" (the forward amount), the bools "Grounded" and "Movement", and the integer "State" (1 on the
/// ground, 2 in a jump, 3 falling).
class animatorDrivenBody : public customCharacterControllerBase {
public:
    // Settings
    std::string horizontalAnimatorName = "Horizontal";
    std::string verticalAnimatorName = "Vertical";
    std::string stateAnimatorName = "State";
    std::string groundedStateAnimatorName = "Grounded";
    std::string movementAnimatorName = "Movement";
    std::string speedMultiplierAnimatorName = "SpeedMultiplier";  ///< Kept with the settings; not written.
    int jumpState = 2;
    // Kept with the body: the state logic uses 1 and 3 as they are.
    int movementState = 1;
    int fallState = 3;
    int deathState = 10;

    // State
    int currentState = 0;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    int stateAnimatorID = 0;
    int groundedStateAnimatorID = 0;
    int movementAnimatorID = 0;
    bool valuesInitialized = false;

    // The movement vector and the axes are not kept.
    void updateCharacterControllerAnimator() override {}
    void updateMovementInputValues(Vec3 newValues) override {}
    void updateHorizontalVerticalInputValues(Vec2 newValues) override {}
    void activateJumpAnimatorState() override;
    void updateOnGroundValue(bool state) override;

protected:
    /// Once per body: the five names become parameter identifiers.
    void initializeAnimatorIDs();
    /// "Horizontal", "Vertical", "Grounded" and "Movement" for this physics step.
    void updateAnimatorParameters();
};

}
