#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// How the upper body pitches a held weapon with the aim.
struct weaponRotationPointInfo {
    float rotationUpPointAmountMultiplier = 1.5f;  ///< Despite their names, these two divide the pitch.
    float rotationDownPointAmountMultiplier = 1.5f;
    float rotationPointSpeed = 20;
    bool useRotationUpClamp = true;
    float rotationUpClampAmount = 50;  ///< Degrees.
    bool useRotationDownClamp = true;
    float rotationDownClamp = 31;  ///< Degrees.
};

}
