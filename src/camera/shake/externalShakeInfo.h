#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One camera shake: a sine wave on each axis. Only the first-person view changes position.
struct externalShakeInfo {
    Vec3 shakePosition;  ///< Amplitude in metres.
    Vec3 shakePositionSpeed;  ///< Radians a second.
    float shakePositionSmooth = 0;  ///< How closely the camera follows the wave, per second.
    Vec3 shakeRotation;  ///< Amplitude in degrees.
    Vec3 shakeRotationSpeed;  ///< Radians a second on each axis.
    float shakeRotationSmooth = 0;  ///< How closely the camera follows the wave, per second.
    float shakeDuration = 0;  ///< Seconds.

    bool decreaseShakeInTime = false;
    float decreaseShakeSpeed = 0;
    bool useDelayBeforeStartDecrease = false;
    float delayBeforeStartDecrease = 0;

    bool repeatShake = false;
    int numberOfRepeats = 0;  ///< Besides the first play.
    float delayBetweenRepeats = 0;

    float externalShakeDelay = 0;  ///< Seconds before the duration starts to count.
    bool useUnscaledTime = false;  ///< The head bob goes by its own state's setting instead.
};

}
