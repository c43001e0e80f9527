#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One way for a weapon's mesh to lag behind the camera, bob with the steps and tilt with the movement.
struct weaponSwayInfo {
    bool useSway = false;

    bool usePositionSway = false;
    float swayPositionVertical = 0.02f;  ///< Metres along local x per unit of horizontal look input.
    float swayPositionHorizontal = 0.03f;  ///< Metres along local y per unit of vertical look input.
    float swayPositionMaxAmount = 0.03f;
    float swayPositionSmooth = 2;
    float resetSwayPositionSmooth = 2;

    bool useRotationSway = false;
    float swayRotationVertical = 20;  ///< Degrees about local x per unit of vertical look input.
    float swayRotationHorizontal = 30;  ///< Degrees about local z per unit of horizontal look input.
    float swayRotationSmooth = 3;
    float resetSwayRotationSmooth = 3;

    bool useBobPosition = false;
    Vec3 bobPositionSpeed{5, 10, 3};  ///< Radians a second on each axis.
    Vec3 bobPositionAmount{0.01f, 0.05f, 0.05f};
    bool useInputMultiplierForBobPosition = false;

    bool useBobRotation = false;
    float bobRotationVertical = 15;  ///< Degrees about x per unit of forward input.
    float bobRotationHorizontal = 10;  ///< Degrees about z per unit of sideways input.
    bool useInputMultiplierForBobRotation = false;

    Vec3 movingExtraPosition;  ///< z for forward and back, x for sideways.

    float swayPositionRunningMultiplier = 1;
    float swayRotationRunningMultiplier = 1;
    float bobPositionRunningMultiplier = 1;
    float bobRotationRunningMultiplier = 1;

    float swayPositionPercentageAiming = 0;  ///< Also scales the random recoil's position in first person.
    float swayRotationPercentageAiming = 0;
    float bobPositionPercentageAiming = 0;
    float bobRotationPercentageAiming = 0;

    bool useSwayPositionClamp = false;
    Vec2 swayPositionHorizontalClamp;
    Vec2 swayPositionVerticalClamp;
    bool useSwayRotationClamp = false;
    Vec2 swayRotationClampX{-20, 20};
    Vec2 swayRotationClampY;  ///< Not applied.
    Vec2 swayRotationClampZ{-15, 15};

    float minMouseAmountForSway = 0.2f;  ///< Look input below which nothing sways.
};

}
