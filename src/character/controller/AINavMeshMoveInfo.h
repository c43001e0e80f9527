#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What navigation asks of a body for one frame. See `playerController::Move`.
struct AINavMeshMoveInfo {
    Vec3 moveInput;  ///< In the world; a length of 1 runs.
    bool crouchInput = false;
    bool jumpInput = false;
    bool lookAtTarget = false;
    bool strafeModeActive = false;
    bool AIEnableInputMovementOnStrafe = false;  ///< Strafe to the sides and backwards too, not only ahead.
};

}
