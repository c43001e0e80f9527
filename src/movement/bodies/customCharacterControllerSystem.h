#pragma once
#include "movement/bodies/animatorDrivenBody.h"

namespace Torvane {

/// A custom body driven by its animator, whose mesh pivot also tilts about its side axis and sinks or rises to meet
/// the slope under it, so that a long body follows stairs and ramps.
class customCharacterControllerSystem : public animatorDrivenBody {
public:
    // Slope alignment
    bool rotateCharacterModelToSurfaceEnabled = false;
    float maxCharacterRotationToSurface = 40;  ///< Degrees.
    float minSurfaceRotation = 5;  ///< Smaller tilts count as flat, degrees.
    float characterRotationToSurfaceSpeed = 10;
    float characterPositionAdjustmentToSurfaceSpeed = 10;
    float characterRotationToSurfaceRaycastDistance = 2.5f;  ///< Of the ground probe, from 1 m above the feet.
    Ref<Transform> characterPivotTransform;  ///< The mesh pivot that tilts and moves.
    LayerMask surfaceRotationLayermask;

    // State
    Vec3 targetPosition;
    bool surfaceFound = false;
    float currentSurfaceHitAngle = 0;
    RaycastHit hit;

    void setCharacterControllerActiveState(bool state) override;
    void updateCharacterControllerState() override;

    void initializeValues() { initializeAnimatorIDs(); }

private:
    void alignPivotToSurface();
};

}
