#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Draws the hook's rope from the hand to the tip. A shot grows the line out to the tip while a spiral wave and some
/// noise run along it; curves over time and over the length settle it straight, and a sag hangs it down.
class grapplingHookEffect : public Component {
public:
    // Settings
    float Speed = 3;  ///< Rate of the effect's clock, a second.
    float SpiralSpeed = 4;  ///< Times `Speed`, the rate at which the waves run along the rope while it goes out.
    float DistanceSpeed = 2;  ///< The rope is out when clock × this reaches 1.
    float Gravity = 0.5f;  ///< Metres of sag at full curves.
    int Segments = 100;  ///< Points along the rope.
    LayerMask layerMask;
    Vec2 Magnitude{1, 1};  ///< Metres of wave, across (x) and up (y).
    float Frequency = 0.5f;  ///< Waves a metre.
    float HorizontalOffset = 0.25f;  ///< Share of a wave by which the sideways wave runs ahead of the upward one.
    float Strength = 0.5f;  ///< Metres of noise.
    /// How much the noise differs along the rope: its clock runs back by this from the hand to the tip.
    float Scale = 0.25f;
    AnimationCurve Curve;
    AnimationCurve MagnitudeOverTime;
    AnimationCurve MagnitudeOverDistance;
    AnimationCurve GravityOverDistance;
    AnimationCurve GravityOverTime;
    bool showGizmo = false;
    bool fixedUpdateActive = false;  ///< Drawn in the physics step instead of the frame.
    Ref<LineRenderer> lineRenderer;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> lineRendererOriginPositionTransform;
    Ref<Transform> lineRendererTargetPositionTransform;
    Ref<Transform> playerControllerTransform;

    // State
    bool grapplingHookEffectActive = false;
    float scaledTimeOffset = 0;
    float spiralTimeOffset = 0;
    float lastGrappleTime = 0;
    Vec3 grapplePoint;
    RaycastHit hit;
    Vec3 currentPosition;

    void activateGrapplingHookEffect(Vec3 raycastDirection);
    void activateGrapplingHookEffect();
    void DoGrapple(Vec3 point);
    void deactivateGrapplingHookEffect();
    void setFixedUpdateActiveState(bool state) { fixedUpdateActive = state; }
    void changeLineRendererOriginPositionParent(Ref<Transform> newParent);
    void setNewlineRendererTargetPositionTransform(Ref<Transform> newTransform);

protected:
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    void drawRope(float stepTime);
};

}
