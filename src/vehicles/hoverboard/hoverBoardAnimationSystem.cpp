/*
 * Poses a rider on a driven board in two passes a frame. The switch-on looks up the rider's parts
 * among the board's children, so the rider must be parented there beforehand. The update pass then
 * measures the board's tilt against the surface and eases the lean, yaw and twist toward their
 * targets. The late pass bends the body pivot, arms and head, using the roll and twist that the
 * update pass left behind. Both passes do nothing off the board or in first person.
 */
#include "vehicles/hoverboard/hoverBoardAnimationSystem.h"

#include "character/body/upperBodyRotationSystem.h"
#include "vehicles/hoverboard/hoverBoardController.h"

namespace Torvane {

namespace {
/// Fraction a second by which the stance follows the board.
constexpr float stanceRate = 5;
/// Degrees of tilt below which the rider stands level.
constexpr float levelTilt = 1;

// Covers a share of the remaining gap on each call, so the motion slows as it nears the target.
// With rate 5 and a 0.02 s frame, 0 heading for -20 goes to -2, then -3.8. The clamp makes a frame
// of 0.2 s or longer land on the target instead of overshooting.
float approach(float value, float target, float rate, float dt)
{
    return value + (target - value) * Math::clamp01(dt * rate);
}
}

void hoverBoardAnimationSystem::onStart()
{
    // Starting at the full offsets spares the first ride an ease-in from a straight stance.
    currentExtraBodyRotation = extraBodyRotation;
    currentExtraSpineRotation = extraSpineRotation;
}

void hoverBoardAnimationSystem::changeVehicleState(bool state)
{
    driving = state;
    animationActive = state;

    if (state) {
        animator = hoverBoardTransform ? hoverBoardTransform->getComponentInChildren<Animator>() : Ref<Animator>();
        mainUpperBodyRotationSystem = hoverBoardTransform
                                          ? hoverBoardTransform->getComponentInChildren<upperBodyRotationSystem>()
                                          : Ref<upperBodyRotationSystem>();
        if (addMovementToBody && mainUpperBodyRotationSystem) {
            mainUpperBodyRotationSystem->enableOrDisableIKUpperBody(true);
            mainUpperBodyRotationSystem->setTemporalObjectToFollow(bodyLookCenter);
        }
        // Clears the pitch and twist that an earlier ride may have left on the pivot.
        if (bodyLookPivot) bodyLookPivot->setLocalEulerAngles(Vec3::zero);
        if (animator) {
            rightArm = animator->boneTransform(HumanBone::rightUpperArm);
            leftArm = animator->boneTransform(HumanBone::leftUpperArm);
        }
        return;
    }

    // Undoes the two calls made at switch-on, through the reference found then. If nothing was
    // found, or no ride ever began, there is nothing to release.
    if (addMovementToBody && mainUpperBodyRotationSystem) {
        mainUpperBodyRotationSystem->enableOrDisableIKUpperBody(false);
        mainUpperBodyRotationSystem->setTemporalObjectToFollow(nullptr);
    }
}

void hoverBoardAnimationSystem::onUpdate()
{
    if (!driving || !mainHoverBoardController) return;
    // Copied before the return below, because the late pass tests this copy and must see a change
    // of view in the same frame.
    firstPersonActive = mainHoverBoardController->firstPersonActive;
    if (firstPersonActive || !animationActive || !hoverBoardTransform) return;
    const float dt = Time::delta();

    const Vec3 normal = mainHoverBoardController->getNormal();
    // Without a usable normal the zero vector makes both angles 0, so the rider eases back to
    // level.
    currentNormal = normal.length() < 0.00001f ? Vec3::zero : normal.normalized();

    // The cross product's length is the sine of the angle between normal and up. In the board's
    // own axes its x part is pitch and its z part roll: a normal leaning 10 degrees toward the
    // board's right gives z = 0.174, hence an `angleZ` of 10. The clamps below keep rounding from
    // pushing asin outside its domain.
    const Vec3 c =
        hoverBoardTransform->inverseTransformDirection(Vec3::cross(currentNormal, hoverBoardTransform->up()));
    angleZ = Math::asin(Math::clamp(c.z, -1.0f, 1.0f)) * Math::radToDeg;
    const float pitch = Math::asin(Math::clamp(c.x, -1.0f, 1.0f)) * Math::radToDeg;

    // The targets oppose the tilt: a roll of 10 heads for -10, while one of 0.8 heads for 0, so
    // small jitters don't rock the rider. The limits are applied to the eased values, which
    // therefore never wind up beyond them.
    gravityCenterAngleX = approach(gravityCenterAngleX, Math::abs(pitch) > levelTilt ? -pitch : 0, stanceRate, dt);
    gravityCenterAngleZ = approach(gravityCenterAngleZ, Math::abs(angleZ) > levelTilt ? -angleZ : 0, stanceRate, dt);
    gravityCenterAngleX = Math::clamp(gravityCenterAngleX, -limitBodyRotationX, limitBodyRotationX);
    gravityCenterAngleZ = Math::clamp(gravityCenterAngleZ, -limitBodyRotationZ, limitBodyRotationZ);

    if (playerGravityCenter)
        playerGravityCenter->setLocalEulerAngles({gravityCenterAngleX, currentExtraBodyRotation, gravityCenterAngleZ});

    float forwardSpeed = 0;
    if (mainRigidbody)
        forwardSpeed = mainRigidbody->transform()->inverseTransformDirection(mainRigidbody->velocity()).z;
    // Mirrors the stance only below about -0.67 m/s, so a slight backward drift doesn't swing the
    // rider round. The yaw then eases from -20 through 0 to 20.
    const float sign = 3 * forwardSpeed < -2 ? -1.0f : 1.0f;
    currentExtraBodyRotation = approach(currentExtraBodyRotation, sign * extraBodyRotation, stanceRate, dt);
    currentExtraSpineRotation = approach(currentExtraSpineRotation, sign * extraSpineRotation, stanceRate, dt);
}

void hoverBoardAnimationSystem::onLateUpdate()
{
    if (!driving || firstPersonActive || !animationActive || !mainHoverBoardController) return;
    const float dt = Time::delta();

    if (addExtraMovementToBody && bodyLookPivot && hoverBoardTransform) {
        const Vec3 right = bodyLookPivot->inverseTransformDirection(hoverBoardTransform->right());
        const Vec3 forward = bodyLookPivot->inverseTransformDirection(hoverBoardTransform->forward());
        // Wrapped to 0 to 360, angles above 180 mean a backward pitch. With limits 20 and 330, 45
        // becomes 20, 300 becomes 330 and 350 stays. The roll is subtracted after the limits, so
        // the final pitch may pass them.
        float p = Math::repeat(Quat::fromTo(right, forward).eulerAngles().x, 360);
        p = p > 180 ? Math::clamp(p, maxSpineRotationX, 360.0f) : Math::clamp(p, 0.0f, minSpineRotationX);
        const Vec3 own = bodyLookPivot->localEulerAngles();
        bodyLookPivot->setLocalEulerAngles({p - angleZ, own.y, -currentExtraSpineRotation});
    }

    if (addMovementToArms) {
        // The swing is added to the angle that the bone has now, so it counts on the pose being
        // written afresh before each call; otherwise it would pile up. A roll of 40 is cut to 25:
        // with both arms at 10, the right goes to -15 and the left to 35.
        const float r = Math::clamp(angleZ, -maxArmsRotation, maxArmsRotation);
        if (rightArm) {
            const Vec3 angles = rightArm->localEulerAngles();
            rightArm->setLocalEulerAngles({angles.x - r, angles.y, angles.z});
        }
        if (leftArm) {
            const Vec3 angles = leftArm->localEulerAngles();
            leftArm->setLocalEulerAngles({angles.x + r, angles.y, angles.z});
        }
    }

    if (addMovementToHead && headLookCenter) {
        const float throttle = mainHoverBoardController->motorInput;
        // The controller's speed is a length without direction, so the throttle's sign alone tells
        // reverse. Throttle beyond -0.8 turns the head even at a standstill; a gentler one needs
        // the speed as well.
        const bool lookBack = throttle < 0 && (throttle < -0.8f || Math::abs(mainHoverBoardController->currentSpeed) >
                                                                       minBackwardVelocityToHeadRotation);
        headLookCenterCurrentRotation =
            approach(headLookCenterCurrentRotation, lookBack ? maxHeadRotationBackward : 0, headRotationSpeed, dt);
        headLookCenter->setLocalEulerAngles({0, headLookCenterCurrentRotation, 0});
    }
}

}
