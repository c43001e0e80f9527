/*
 * Starts a shot when a ray hits, then rebuilds the rope from its two end transforms on each frame
 * or physics step while the effect is active. The hit point is replaced at the first draw by the
 * target transform's position, so the target must be set by then or the draw ends the effect.
 * Activation resets the clocks that drawRope advances, and these shape the rope.
 */
#include "abilities/grappling_hook/grapplingHookEffect.h"

namespace Torvane {

namespace {

/// The noise clock runs ten times the game time of the shot, so that each shot's rope shakes differently.
constexpr float noiseSeedRate = 10;

/// Perlin noise moved from 0..1 to -1..1.
float centredNoise(float x, float y)
{
    return (Math::noise(x, y) - 0.5f) * 2;
}

}

void grapplingHookEffect::activateGrapplingHookEffect(Vec3 raycastDirection)
{
    // On a miss the line and the clocks stay as they were, so a rope already out carries on.
    if (!Physics::raycast(mainCameraTransform->position(), raycastDirection, hit, Math::infinity, layerMask,
                          Triggers::ignore))
        return;
    lineRenderer->setEnabled(true);
    DoGrapple(hit.point);
    grapplingHookEffectActive = true;
}

void grapplingHookEffect::activateGrapplingHookEffect()
{
    activateGrapplingHookEffect(mainCameraTransform->forward());
}

void grapplingHookEffect::DoGrapple(Vec3 point)
{
    grapplePoint = point;
    scaledTimeOffset = 0;
    spiralTimeOffset = 0;
    // Drawing loops over this count, so a change of Segments takes effect at the next shot. A
    // negative value gives no points, and the loop then never divides by zero.
    if (lineRenderer->positionCount() != Segments) lineRenderer->setPositionCount(Math::max(Segments, 0));
    lastGrappleTime = Time::now() * noiseSeedRate;
}

void grapplingHookEffect::deactivateGrapplingHookEffect()
{
    grapplingHookEffectActive = false;
    lineRenderer->setEnabled(false);
    const Vec3 origin = lineRendererOriginPositionTransform->position();
    // Gathers the points in one spot, so that enabling the line again cannot show the old rope
    // before its first draw.
    for (int i = 0; i < lineRenderer->positionCount(); ++i) lineRenderer->setPosition(i, origin);
}

void grapplingHookEffect::changeLineRendererOriginPositionParent(Ref<Transform> newParent)
{
    lineRendererOriginPositionTransform->setParent(newParent);
    lineRendererOriginPositionTransform->setLocalPosition(Vec3::zero);
}

void grapplingHookEffect::setNewlineRendererTargetPositionTransform(Ref<Transform> newTransform)
{
    lineRendererTargetPositionTransform = newTransform;
}

void grapplingHookEffect::onUpdate()
{
    if (!fixedUpdateActive) drawRope(Time::delta());
}

void grapplingHookEffect::onPhysicsStep()
{
    if (fixedUpdateActive) drawRope(Time::physicsStep());
}

void grapplingHookEffect::drawRope(float stepTime)
{
    if (!grapplingHookEffectActive) return;
    if (!lineRendererTargetPositionTransform) {
        deactivateGrapplingHookEffect();
        return;
    }

    const Ref<Transform> origin = lineRendererOriginPositionTransform;
    grapplePoint = lineRendererTargetPositionTransform->position();
    // Must come before up and right are read below, which keeps the waves square to the rope.
    origin->lookAt(grapplePoint);
    const Vec3 start = origin->position();
    const Vec3 dir = (grapplePoint - start).normalized();
    const float length = Vec3::distance(grapplePoint, start);

    // With Speed 3 and DistanceSpeed 2 the rope is out after a sixth of a second: 3 × 1/6 × 2 = 1.
    const float progress = Math::clamp(scaledTimeOffset * DistanceSpeed, 0.0f, 1.0f);
    scaledTimeOffset += Speed * stepTime;
    if (progress < 1) spiralTimeOffset += Speed * SpiralSpeed * stepTime;

    const Vec3 up = origin->up();
    const Vec3 right = origin->right();
    const float magnitudeOverTime = MagnitudeOverTime.evaluate(scaledTimeOffset);
    const float gravityOverTime = GravityOverTime.evaluate(scaledTimeOffset);
    const int count = lineRenderer->positionCount();
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float along = length * progress * t;
        const Vec3 base = start + dir * along;

        // Subtracting the offset sends the waves toward the tip: at Frequency 0.5, an offset grown
        // by 0.5 moves a crest 1 metre outward.
        const float wave = along * Frequency - spiralTimeOffset;
        const float upWave = Curve.evaluate(wave);
        const float sideWave = Curve.evaluate(wave + HorizontalOffset);

        const float noiseClock = scaledTimeOffset - t * Scale + lastGrappleTime;
        const float upNoise = centredNoise(0, noiseClock) * Strength;
        const float sideNoise = centredNoise(noiseClock, 0) * Strength;

        // Scales wave and noise together, so zero on either curve leaves just the sag.
        const float amplitude = magnitudeOverTime * MagnitudeOverDistance.evaluate(t);
        currentPosition =
            base + (up * (upWave * Magnitude.y + upNoise) + right * (sideWave * Magnitude.x + sideNoise)) * amplitude;
        currentPosition += Vec3::up * GravityOverDistance.evaluate(t) * gravityOverTime * Gravity;
        lineRenderer->setPosition(i, currentPosition);
    }
}

}
